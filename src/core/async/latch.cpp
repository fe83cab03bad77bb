#include "core/async/latch.h"

#include "core/log/log.h"

#include <QDebug>
#include <QTimer>

#include <QCoroTimer>

namespace vantel {

void detach(QCoro::Task<> task, const char* what)
{
    auto runner = [](QCoro::Task<> t, const char* label) -> QCoro::Task<> {
        try {
            co_await std::move(t);
        } catch (const std::exception& e) {
            qCWarning(lcApp).noquote() << "background task failed:" << (label ? label : "") << e.what();
        } catch (...) {
            qCWarning(lcApp).noquote() << "background task failed:" << (label ? label : "");
        }
    };
    runner(std::move(task), what);
}

QCoro::Task<> sleepAtLeast(std::chrono::milliseconds wait)
{
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    timer.start(wait);
    co_await qCoro(&timer).waitForTimeout();
}

}  // namespace vantel
