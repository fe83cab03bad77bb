#include "core/async/latch.h"

#include <QDebug>

namespace vantel {

void detach(QCoro::Task<> task, const char* what)
{
    auto runner = [](QCoro::Task<> t, const char* label) -> QCoro::Task<> {
        try {
            co_await std::move(t);
        } catch (const std::exception& e) {
            qWarning().noquote() << "background task failed:" << (label ? label : "") << e.what();
        } catch (...) {
            qWarning().noquote() << "background task failed:" << (label ? label : "");
        }
    };
    runner(std::move(task), what);
}

}  // namespace vantel
