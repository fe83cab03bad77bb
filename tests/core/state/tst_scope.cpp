#include "core/state/scope.h"

#include <QCoroTimer>
#include <QTest>
#include <QTimer>

using namespace vantel;
using namespace vantel::state;

namespace {
int created = 0;
int disposed = 0;

const Provider<int> counted([](Ref& ref) {
    ++created;
    ref.onDispose([] { ++disposed; });
    return created;
});
const Provider<int> kept([](Ref&) { return ++created; }, {true, "kept"});
const Family<QString, QString> greeting([](Ref& ref, const QString& name) {
    ++created;
    ref.onDispose([] { ++disposed; });
    return QStringLiteral("hello ") + name;
});
const Provider<int> base([](Ref&) { return 1; });
const Provider<int> derived([](Ref& ref) { return ref.watch(base) * 10 + (++created); });

int loads = 0;
bool failNext = false;
const auto loaded = asyncProvider<int>([](Ref&) -> QCoro::Task<int> {
    co_await QCoro::sleepFor(std::chrono::milliseconds(5));
    if (failNext)
        throw std::runtime_error("load failed");
    co_return ++loads;
});
}  // namespace

class TestScope : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { created = disposed = loads = 0; failNext = false; }

    // Nothing watches a read value: it goes away after the current event.
    void autoDisposeWhenUnwatched()
    {
        Scope scope;
        QCOMPARE(scope.read(counted), 1);
        QVERIFY(scope.exists(counted.id()));
        QTRY_VERIFY(!scope.exists(counted.id()));
        QCOMPARE(disposed, 1);

        auto* page = new QObject;
        QCOMPARE(scope.watch(counted, page), 2);
        QTest::qWait(5);
        QVERIFY(scope.exists(counted.id()));  // still watched
        delete page;
        QTRY_VERIFY(!scope.exists(counted.id()));
        QCOMPARE(disposed, 2);

        scope.read(kept);
        QTest::qWait(5);
        QVERIFY(scope.exists(kept.id()));
    }

    // One key or a whole family can be invalidated; watchers are told.
    void familyInvalidation()
    {
        Scope scope;
        QObject page;
        int told = 0;
        QCOMPARE(scope.watch(greeting(QStringLiteral("a")), &page, [&] { ++told; }), QStringLiteral("hello a"));
        scope.watch(greeting(QStringLiteral("b")), &page, [&] { ++told; });
        QCOMPARE(created, 2);
        scope.invalidate(greeting(QStringLiteral("a")));
        QCOMPARE(created, 3);
        QCOMPARE(told, 1);
        scope.invalidate(greeting);
        QCOMPARE(created, 5);
        QCOMPARE(told, 3);
        QCOMPARE(disposed, 3);
    }

    // A watched dependency's change rebuilds what depends on it.
    void dependenciesAndOverrides()
    {
        Scope scope({Override::value(base.handle(), 7)});
        QObject page;
        int told = 0;
        QCOMPARE(scope.watch(derived, &page, [&] { ++told; }), 71);
        scope.invalidate(base);
        QCOMPARE(scope.read(derived), 72);
        QCOMPARE(told, 1);

        Scope other({Override::family<QString, QString>(greeting, [](Ref&, const QString& k) { return QStringLiteral("hi ") + k; })});
        QCOMPARE(other.read(greeting(QStringLiteral("z"))), QStringLiteral("hi z"));
    }

    // A refresh keeps the previous data while it loads and after it fails.
    void asyncKeepsPreviousData()
    {
        Scope scope;
        QObject page;
        auto holder = scope.watch(loaded, &page);
        QVERIFY(holder->state().isLoading());
        QTRY_VERIFY(!holder->state().isLoading());
        QCOMPARE(*holder->state().data, 1);

        scope.invalidate(loaded);
        auto next = scope.read(loaded);
        QVERIFY(next->state().isRefreshing());
        QCOMPARE(*next->state().data, 1);
        QTRY_COMPARE(next->state().data.value_or(0), 2);

        failNext = true;
        scope.invalidate(loaded);
        auto failing = scope.read(loaded);
        QTRY_VERIFY(failing->state().hasError());
        QCOMPARE(failing->state().error, QStringLiteral("load failed"));
        QCOMPARE(*failing->state().data, 2);

        // An answer that arrives after disposal touches nothing.
        failNext = false;
        scope.invalidate(loaded);
        auto orphan = scope.read(loaded);
        scope.invalidate(loaded);
        QTest::qWait(20);
        QVERIFY(orphan->state().isLoading());
    }

    // A provider held for a while outlives its last watcher until the hold
    // ends; one rebuilt or disposed earlier leaves no timer behind.
    void cacheForHoldsThenReleases()
    {
        int builds = 0;
        const Provider<int> held([&builds](Ref& ref) {
            cacheFor(ref, std::chrono::milliseconds(300));
            return ++builds;
        });
        Scope scope;
        {
            QObject page;
            QCOMPARE(scope.watch(held, &page), 1);
        }
        QTest::qWait(100);
        QVERIFY(scope.exists(held.id()));  // unwatched, still held
        {
            QObject again;
            QCOMPARE(scope.watch(held, &again), 1);  // the held value, no new build
            scope.invalidate(held);                  // a new hold; the old timer is gone
            QCOMPARE(builds, 2);
        }
        QTest::qWait(100);
        QVERIFY(scope.exists(held.id()));
        QTRY_VERIFY_WITH_TIMEOUT(!scope.exists(held.id()), 2000);
        QCOMPARE(builds, 2);
    }

    // What a load holds stays valid across its suspensions: the family key,
    // the load's captures and the Ref; a Ref whose build is gone throws
    // instead of touching freed memory.
    void loadsOwnWhatTheyUseAfterSuspending()
    {
        const QString suffix = QStringLiteral("-suffix");
        const auto named = asyncFamily<QString, QString>(
            [suffix](Ref& ref, const QString& key) -> QCoro::Task<QString> {
                co_await QCoro::sleepFor(std::chrono::milliseconds(5));
                co_return key + suffix + QString::number(ref.read(base));
            });
        const auto single = asyncProvider<QString>([suffix](Ref& ref) -> QCoro::Task<QString> {
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
            co_return suffix + QString::number(ref.read(base));
        });
        auto late = std::make_shared<std::optional<bool>>();
        const auto outlived = asyncProvider<int>([late](Ref& ref) -> QCoro::Task<int> {
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
            *late = ref.isAlive();
            try {
                co_return ref.read(base);
            } catch (const ProviderDisposed&) {
                co_return -1;
            }
        });

        Scope scope;
        QObject page;
        auto a = scope.watch(named(QStringLiteral("a") + QString(40, u'x')), &page);
        auto b = scope.watch(single, &page);
        QTRY_VERIFY(a->state().hasValue() && b->state().hasValue());
        QCOMPARE(*a->state().data, QStringLiteral("a") + QString(40, u'x') + QStringLiteral("-suffix1"));
        QCOMPARE(*b->state().data, QStringLiteral("-suffix1"));

        {
            QObject brief;
            scope.watch(outlived, &brief);
        }
        QTRY_VERIFY(late->has_value());
        QCOMPARE(**late, false);
    }
};

QTEST_GUILESS_MAIN(TestScope)
#include "tst_scope.moc"
