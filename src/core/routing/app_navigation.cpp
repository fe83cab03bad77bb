#include "core/routing/app_navigation.h"

#include <stdexcept>

namespace vantel {

Router* AppNavigation::router() const
{
    Router* r = Router::of(m_context);
    if (!r)
        throw std::logic_error("no router above this widget");
    return r;
}

void AppNavigation::toLogin() { router()->goNamed(QStringLiteral("Login")); }
void AppNavigation::toSocietyLogin() { router()->goNamed(QStringLiteral("SocietyLogin")); }
void AppNavigation::toEventLogin() { router()->goNamed(QStringLiteral("EventLogin"), {}, {{QStringLiteral("insId"), QString()}}); }
void AppNavigation::toInsSignup() { router()->goNamed(QStringLiteral("InsSignup")); }
void AppNavigation::toJunction() { router()->go(QStringLiteral("/junction")); }

QMap<QString, QString> AppNavigation::formIdentityQuery(const std::optional<QString>& fSId, const QString& flow,
                                                        const QString& hId)
{
    QMap<QString, QString> q;
    if (!flow.isEmpty())
        q.insert(QStringLiteral("flow"), flow);
    if (fSId && !fSId->isEmpty())
        q.insert(QStringLiteral("fSId"), *fSId);
    if (!hId.isEmpty())
        q.insert(QStringLiteral("hId"), hId);
    return q;
}

QCoro::Task<std::any> AppNavigation::toApplicationFormPreview(std::any args, std::optional<QString> fSId, QString flow,
                                                              QString id, QString hId)
{
    Router* r = router();
    QMap<QString, QString> path;
    path.insert(QString::fromLatin1("id"), id);
    co_return co_await r->pushNamed(QString::fromLatin1("ApplicationFormPreview"), path, formIdentityQuery(fSId, flow, hId),
                                    std::move(args));
}

QCoro::Task<std::any> AppNavigation::toApplicationFormBedPreference(std::any args, std::optional<QString> fSId,
                                                                    QString flow, QString hId, QString id)
{
    Router* r = router();
    QMap<QString, QString> path;
    path.insert(QString::fromLatin1("id"), id);
    co_return co_await r->pushNamed(QString::fromLatin1("ApplicationFormBedPreference"), path,
                                    formIdentityQuery(fSId, flow, hId), std::move(args));
}

}  // namespace vantel
