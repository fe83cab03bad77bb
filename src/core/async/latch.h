#pragma once

#include <QObject>
#include <QPointer>

#include <QCoroSignal>
#include <QCoroTask>

#include <any>
#include <chrono>
#include <exception>
#include <memory>
#include <utility>

namespace vantel {

// A one-shot completion that any number of coroutines can await, before or
// after it completes. UI thread only.
class LatchSignal : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void done();
};

template <typename T>
class SharedResult {
public:
    SharedResult() : m_signal(std::make_shared<LatchSignal>()) {}

    bool isDone() const { return m_state->done; }
    bool failed() const { return m_state->error != nullptr; }

    void complete(T value)
    {
        if (m_state->done)
            return;
        m_state->value = std::move(value);
        m_state->done = true;
        Q_EMIT m_signal->done();
    }
    void fail(std::exception_ptr e)
    {
        if (m_state->done)
            return;
        m_state->error = std::move(e);
        m_state->done = true;
        Q_EMIT m_signal->done();
    }

    // Resolves with the value or rethrows the failure.
    QCoro::Task<T> wait() const
    {
        auto state = m_state;
        auto signal = m_signal;
        if (!state->done)
            co_await qCoro(signal.get(), &LatchSignal::done);
        if (state->error)
            std::rethrow_exception(state->error);
        co_return T(state->value);  // a plain co_return would move out of the shared value
    }

    const T& value() const { return m_state->value; }

private:
    struct State {
        bool done = false;
        T value{};
        std::exception_ptr error;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
    std::shared_ptr<LatchSignal> m_signal;
};

struct Unit {};
using SharedCompletion = SharedResult<Unit>;

// Starts a coroutine without awaiting it; failures are swallowed after logging.
void detach(QCoro::Task<> task, const char* what = nullptr);

// Resumes after at least `wait` (a precise timer: Qt's default coarse timers
// may fire up to 5 % early).
QCoro::Task<> sleepAtLeast(std::chrono::milliseconds wait);

}  // namespace vantel
