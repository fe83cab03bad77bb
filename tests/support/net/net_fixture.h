#pragma once

// Shared set-up of the network tests: a throwaway profile, the stand-in
// service as the three base addresses, and a provider container whose retry
// step records its waits instead of sleeping.

#include "core/env/app_env.h"
#include "core/net/api_clients.h"
#include "core/net/http_client.h"
#include "core/state/scope.h"
#include "core/storage/local_storage_service.h"
#include "support/profile/test_profile.h"
#include "support/standin/standin_service.h"

#include <QCoroTask>
#include <QtTest>

#include <chrono>
#include <memory>

namespace vantel::test {

// The test-only passphrase of the payloads under data/cipher.
inline const QString kTestPassphrase = QStringLiteral("vantel-test-passphrase");

struct WaitLog {
    QList<int> seconds;
    std::function<QCoro::Task<>()> between;  // runs in place of each wait
};

inline QCoro::Task<> recordWait(std::shared_ptr<WaitLog> log, std::chrono::milliseconds wait)
{
    log->seconds.append(int(wait.count() / 1000));
    if (log->between)
        co_await log->between();
}

template <class T>
struct Settled {
    bool ok = false;
    std::optional<T> value;
    std::optional<RequestFailure> failure;
    QString other;  // any other exception
};

// QCoro::waitFor does not return when the task throws: settle first.
template <class T>
QCoro::Task<Settled<T>> settle(QCoro::Task<T> task)
{
    Settled<T> s;
    try {
        s.value.emplace(co_await std::move(task));
        s.ok = true;
    } catch (const RequestFailure& f) {
        s.failure = f;
    } catch (const std::exception& e) {
        s.other = QString::fromUtf8(e.what());
    }
    co_return s;
}

template <class T>
Settled<T> await(QCoro::Task<T> task)
{
    return QCoro::waitFor(settle(std::move(task)));
}

class NetFixture {
public:
    NetFixture() : m_previousEnv(AppEnv::instance())
    {
        if (!service.listen())
            qFatal("stand-in service did not start");
        AppEnv env = m_previousEnv;
        env.baseUrl = service.base(QStringLiteral("v1"));
        env.baseUrlV2 = service.base(QStringLiteral("v2"));
        env.baseUrlV3 = service.base(QStringLiteral("v3"));
        env.decrpt = kTestPassphrase;
        AppEnv::setInstance(env);
        newContainer();
    }
    ~NetFixture()
    {
        scope.reset();
        AppEnv::setInstance(m_previousEnv);
    }

    // A new provider container, as after a restart of the tree.
    void newContainer()
    {
        scope.reset();
        RetryDelay delay = [log = waits](std::chrono::milliseconds d) { return recordWait(log, d); };
        scope = std::make_unique<state::Scope>(
            std::vector<state::Override>{state::Override::value(retryDelayProvider.handle(), delay)});
    }

    ClientPtr v1() { return scope->read(apiClientProvider); }
    ClientPtr v2() { return scope->read(apiClientV2Provider); }

    static void setToken(const QString& token) { QCoro::waitFor(LocalStorageService::tokenSet(token)); }

    TestProfile profile;
    StandInService service;
    std::shared_ptr<WaitLog> waits = std::make_shared<WaitLog>();
    std::unique_ptr<state::Scope> scope;

private:
    AppEnv m_previousEnv;
};

// Waits (running the event loop) until an asynchronous value holds data or an
// error; false on time-out.
template <class T>
bool waitForValue(const state::AsyncHolderPtr<T>& holder, int timeoutMs = 5000)
{
    return QTest::qWaitFor([&] { return !holder->state().isLoading(); }, timeoutMs);
}

// Waits until a paged list has ended its current load (first page or a later
// one) and holds no pending request.
template <class List>
bool waitForList(const std::shared_ptr<List>& list, int timeoutMs = 5000)
{
    return QTest::qWaitFor([&] { return list->state().initialLoaded() && !list->state().isPaginationLoading(); },
                           timeoutMs);
}

inline QByteArray readTestData(const QString& relative)
{
    QFile file(QStringLiteral(VANTEL_TEST_DATA_DIR "/") + relative);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing test data %s", qPrintable(file.fileName()));
    return file.readAll();
}

}  // namespace vantel::test
