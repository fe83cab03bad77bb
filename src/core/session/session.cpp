#include "core/session/session.h"

#include "core/log/log.h"

#include <QPointer>

namespace vantel {

namespace {
QPointer<QWidget>& rootCtx()
{
    static QPointer<QWidget> w;
    return w;
}
std::function<QCoro::Task<>()>& expiredHandler()
{
    static std::function<QCoro::Task<>()> h;
    return h;
}
}  // namespace

void setRootContext(QWidget* w) { rootCtx() = w; }
QWidget* rootContext() { return rootCtx().data(); }

QCoro::Task<> SessionEvents::sessionExpired()
{
    if (!expiredHandler()) {
        qCWarning(lcApp) << "the session expired and nothing handles it";
        co_return;
    }
    co_await expiredHandler()();
}

void SessionEvents::setSessionExpiredHandler(std::function<QCoro::Task<>()> handler)
{
    expiredHandler() = std::move(handler);
}

}  // namespace vantel
