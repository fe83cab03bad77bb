#include "core/app/app_router.h"

#include "core/app/restart.h"
#include "core/l10n/localization.h"
#include "core/routing/page_registry.h"
#include "core/routing/route_tables.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace vantel {

namespace {

QLabel* plainLabel(const QString& text, int pointSize = 0, bool bold = false, bool selectable = false)
{
    auto* l = new QLabel(text);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    if (selectable)
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont f = l->font();
    if (pointSize)
        f.setPointSize(pointSize);
    f.setBold(bold);
    l->setFont(f);
    return l;
}

QWidget* errorPage(const QString& location, const QString& message, AppAuthNotifier* notifier)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("RouterErrorPage"));
    auto* outer = new QVBoxLayout(page);
    auto* column = new QWidget;
    column->setMaximumWidth(480);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(24, 24, 24, 24);
    auto* icon = plainLabel(QStringLiteral("!"), 28, true);
    icon->setStyleSheet(QStringLiteral("color: #B3261E;"));
    layout->addWidget(icon);
    layout->addSpacing(12);
    layout->addWidget(plainLabel(QStringLiteral("Page not found"), 14, true));
    layout->addSpacing(8);
    layout->addWidget(plainLabel(location, 0, false, true));
    layout->addSpacing(12);
    auto* msg = plainLabel(message, 0, false, true);
    msg->setStyleSheet(QStringLiteral("color: #49454F;"));
    layout->addWidget(msg);
    layout->addSpacing(20);
    const AuthRole role = notifier ? notifier->role() : AuthRole::unauthenticated;
    const bool signedOut = role == AuthRole::unauthenticated;
    auto* button = new QPushButton(signedOut ? QStringLiteral("Go to Login") : QStringLiteral("Go Home"));
    button->setObjectName(QStringLiteral("errorPageButton"));
    button->setFixedWidth(140);
    const QString target = rootPathOf(role);
    QObject::connect(button, &QPushButton::clicked, button, [button, target] {
        // A short lock keeps a double click from navigating twice.
        button->setEnabled(false);
        QTimer::singleShot(500, button, [button] { button->setEnabled(true); });
        if (auto* r = Router::of(button))
            r->go(target);
    });
    layout->addWidget(button, 0, Qt::AlignHCenter);
    outer->addStretch(1);
    outer->addWidget(column, 0, Qt::AlignHCenter);
    outer->addStretch(1);
    return page;
}

// Stands for another role's root: opening it restarts the tree, so that the
// new tree is built for the role now stored.
QWidget* roleRootRebuildPage(const QString& path)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("RoleRootRebuildPage"));
    auto* layout = new QVBoxLayout(page);
    layout->addStretch(1);
    layout->addWidget(plainLabel(QStringLiteral("Switching account..."), 12, true));
    layout->addSpacing(8);
    layout->addWidget(plainLabel(QStringLiteral("Preparing ") + path));
    layout->addStretch(1);
    QPointer<QWidget> guard(page);
    QTimer::singleShot(0, page, [guard] {
        if (guard)
            detach(restartMyApp(guard), "restart");
    });
    return page;
}

}  // namespace

std::optional<QString> AppAuthGuard::redirect(const RouterState& state) const
{
    return redirectFor(m_notifier ? m_notifier->role() : AuthRole::unauthenticated, state.matchedLocation);
}

std::optional<QString> AppAuthGuard::redirectFor(AuthRole role, const QString& loc)
{
    static const QStringList publicPrefixes = {
        QStringLiteral("/login"), QStringLiteral("/society-login"), QStringLiteral("/event-login"),
        QStringLiteral("/ins-signup"), QStringLiteral("/application-form"), QStringLiteral("/feedback-form"),
        QStringLiteral("/form-collection-success"), QStringLiteral("/student-mcq-exam")};
    auto startsWithAny = [&loc](std::initializer_list<const char*> prefixes) {
        for (const char* p : prefixes)
            if (loc.startsWith(QLatin1String(p)))
                return true;
        return false;
    };
    if (role == AuthRole::unauthenticated) {
        for (const auto& p : publicPrefixes)
            if (loc.startsWith(p))
                return std::nullopt;
        return QStringLiteral("/login");
    }
    if (loc == QLatin1String("/login") || loc == QLatin1String("/society-login") || loc == QLatin1String("/event-login"))
        return rootPathOf(role);
    if (role == AuthRole::institute && startsWithAny({"/dashboard", "/society", "/admin"}))
        return QStringLiteral("/junction");
    if (role == AuthRole::user) {
        if (startsWithAny({"/junction", "/society", "/admin"}))
            return QStringLiteral("/dashboard");
        if (!loc.startsWith(QLatin1String("/ins-collection-form-unit")) && startsWithAny({"/ins-", "/website-info"}))
            return QStringLiteral("/dashboard");
    }
    return std::nullopt;
}

namespace {
QString& pendingStartLocation()
{
    static QString location;
    return location;
}
}  // namespace

void setStartLocation(const QString& location) { pendingStartLocation() = location; }

std::unique_ptr<Router> buildAppRouter(AppAuthNotifier* notifier,
                                       const std::vector<std::shared_ptr<AppModuleRoute>>& modules,
                                       state::Scope* scope)
{
    auto guard = std::make_shared<AppAuthGuard>(notifier);
    const AuthRole role = notifier->role();
    RouterConfig config;
    config.scope = scope;
    config.initialLocation = rootPathOf(role);
    if (!pendingStartLocation().isEmpty())
        config.initialLocation = std::exchange(pendingStartLocation(), QString());
    for (AuthRole r : {AuthRole::user, AuthRole::institute, AuthRole::society, AuthRole::admin,
                       AuthRole::eventOrganiser, AuthRole::eventAttendee}) {
        if (r == role)
            continue;
        const QString path = rootPathOf(r);
        config.routes.push_back(routeWithBuilder(path, {}, [path](const PageContext&) { return roleRootRebuildPage(path); }));
    }
    if (role != AuthRole::user)
        config.routes.push_back(route(QStringLiteral("/settings/theme"), QStringLiteral("ThemeSettings"), QStringLiteral("ThemeSettingsPage")));
    tagModule(config.routes, QStringLiteral("app"));
    for (const auto& m : modules) {
        auto routes = m->routes();
        tagModule(routes, m->name());
        for (auto& r : routes)
            config.routes.push_back(std::move(r));
    }
    config.redirect = [guard](const RouterState& s) { return guard->redirect(s); };
    config.refreshSignal = notifier;
    config.redirectLimit = 5;
    QPointer<AppAuthNotifier> n(notifier);
    config.errorBuilder = [n](const QString& location, const QString& message) {
        return errorPage(location, message, n.data());
    };
    config.crashBuilder = [] { return makeCrashScreen(); };
    return std::make_unique<Router>(std::move(config));
}

}  // namespace vantel
