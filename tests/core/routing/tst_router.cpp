#include "core/app/role_modules.h"
#include "core/routing/app_navigation.h"
#include "core/app/app_router.h"
#include "core/routing/page.h"
#include "core/routing/page_registry.h"
#include "routes/role_route_tables.h"
#include "support/profile/test_profile.h"
#include "support/routes/page_check.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace vantel;

namespace {

// Role modules read the stored role id when they build their tables.
std::unique_ptr<Router> routerFor(AuthRole role, AppAuthNotifier& notifier)
{
    test::storeRoleId(role);
    notifier.setRole(role);
    QCoro::waitFor(RoleModules::load(role));
    return buildAppRouter(&notifier, RoleModules::modulesFor(role));
}

QWidget* labelPage(const QString& text)
{
    auto* l = new QLabel(text);
    l->setObjectName(text);
    return l;
}

}  // namespace

class TestRouter : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestProfile> m_profile;
private Q_SLOTS:
    void initTestCase() { m_profile = std::make_unique<test::TestProfile>(); }
    void cleanupTestCase() { m_profile.reset(); }

    void guard_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("target");  // empty: stays
        const int U = int(AuthRole::unauthenticated), user = int(AuthRole::user), ins = int(AuthRole::institute);
        QTest::newRow("public form") << U << "/application-form/123" << "";
        QTest::newRow("prefix match") << U << "/loginx" << "";
        QTest::newRow("signed out dashboard") << U << "/dashboard" << "/login";
        QTest::newRow("user login") << user << "/login" << "/dashboard";
        QTest::newRow("user login slash") << user << "/login/" << "";
        QTest::newRow("user collection unit") << user << "/ins-collection-form-unit/5" << "";
        QTest::newRow("user ins unit") << user << "/ins-staff-unit" << "/dashboard";
        QTest::newRow("user website info") << user << "/website-info" << "/dashboard";
        QTest::newRow("user junction") << user << "/junction" << "/dashboard";
        QTest::newRow("institute society-x") << ins << "/society-x" << "/junction";
        QTest::newRow("institute signup") << ins << "/ins-signup" << "";
        QTest::newRow("society dashboard") << int(AuthRole::society) << "/dashboard" << "";
        QTest::newRow("admin event login") << int(AuthRole::admin) << "/event-login" << "/admin";
        QTest::newRow("attendee society login") << int(AuthRole::eventAttendee) << "/society-login" << "/event-user-dashboard";
    }

    void guard()
    {
        QFETCH(int, role);
        QFETCH(QString, location);
        QFETCH(QString, target);
        QCOMPARE(AppAuthGuard::redirectFor(AuthRole(role), location).value_or(QString()), target);
    }

    void redirectIfExtraMissing_data()
    {
        QTest::addColumn<QString>("matched");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("target");
        QTest::newRow("nested with query") << "/a/B/c" << "x=1" << "/a/B?x=1";
        QTest::newRow("top level") << "/c" << "" << "/";
        QTest::newRow("parent without query") << "/anchor-vendor/add" << "" << "/anchor-vendor";
    }

    void redirectIfExtraMissing()
    {
        QFETCH(QString, matched);
        QFETCH(QString, query);
        QFETCH(QString, target);
        RouterState s;
        s.matchedLocation = matched;
        s.query = query;
        QCOMPARE(vantel::redirectIfExtraMissing<BedPreferenceArgs>(s).value_or(QString()), target);
        s.extra = std::any(42);  // another type still redirects
        QCOMPARE(vantel::redirectIfExtraMissing<BedPreferenceArgs>(s).value_or(QString()), target);
        s.extra = BedPreferenceArgs{};
        QVERIFY(!vantel::redirectIfExtraMissing<BedPreferenceArgs>(s));
    }

    // Every named route of every role's router opens by name at the location
    // that matches back to the same route.
    void nameLocationRoundTrip()
    {
        for (int r = 0; r <= int(AuthRole::eventAttendee); ++r) {
            AppAuthNotifier notifier;
            auto router = routerFor(AuthRole(r), notifier);
            for (const QString& name : router->routeNames()) {
                QMap<QString, QString> params;
                for (const auto& seg : router->fullPathOf(name).split(u'/', Qt::SkipEmptyParts))
                    if (seg.startsWith(u':'))
                        params.insert(seg.mid(1), QStringLiteral("a b/+%1").arg(seg.size()));
                const QString loc = router->namedLocation(name, params, {{QStringLiteral("q"), QStringLiteral("x+y@z")}});
                const RouteMatch m = router->match(loc);
                QVERIFY2(m.ok(), qPrintable(loc));
                QCOMPARE(m.steps.back().route->name, name);
                QCOMPARE(m.pathParameters, params);
                QCOMPARE(m.queryParameters.value(QStringLiteral("q")), QStringLiteral("x+y@z"));
            }
        }
    }

    // The pages the route tables name that are still placeholders.
    void placeholderPagesAreListed()
    {
        AppAuthNotifier notifier;
        auto router = routerFor(AuthRole::user, notifier);
        const QStringList pending = PageRegistry::placeholders(router->routes());
        // Pages and shell frames alike.
        for (const char* c : {"DashboardPannelPage", "BoardPage", "MemberPage"})
            QVERIFY(pending.contains(QLatin1String(c)) || PageRegistry::has(QLatin1String(c)));
    }

    // Lower pages of a matched chain are built only when uncovered, so a child
    // opened without its parent's required query still shows.
    void lowerPagesBuiltLazily()
    {
        int parentBuilds = 0;
        RouterConfig config;
        config.initialLocation = QStringLiteral("/p/1/child");
        config.routes.push_back(routeWithBuilder(QStringLiteral("/p/:id"), QStringLiteral("Parent"),
            [&](const PageContext& c) {
                ++parentBuilds;
                return labelPage(QStringLiteral("parent ") + c.route.requireQuery(QStringLiteral("must")));
            },
            {routeWithBuilder(QStringLiteral("/child"), QStringLiteral("Child"),
                              [](const PageContext& c) { return labelPage(QStringLiteral("child ") + c.route.requirePath(QStringLiteral("id"))); })}));
        config.crashBuilder = [] { return labelPage(QStringLiteral("crash")); };
        Router router(std::move(config));
        auto* view = static_cast<QStackedWidget*>(router.widget());
        QCOMPARE(view->currentWidget()->objectName(), QStringLiteral("child 1"));
        QCOMPARE(parentBuilds, 0);
        QVERIFY(router.canPop());
        router.pop();
        QCOMPARE(parentBuilds, 1);
        QCOMPARE(view->currentWidget()->objectName(), QStringLiteral("crash"));  // the parent really needs its query
    }

    // push gives back the value the pushed page closes with; shells keep one stack per branch.
    void pushPopAndShellBranches()
    {
        std::vector<std::vector<RouteDef>> branches = {
            {routeWithBuilder(QStringLiteral("/home"), QStringLiteral("Home"), [](const PageContext&) { return labelPage(QStringLiteral("home")); },
                              {routeWithBuilder(QStringLiteral("detail"), QStringLiteral("Detail"), [](const PageContext&) { return labelPage(QStringLiteral("detail")); })})},
            {routeWithBuilder(QStringLiteral("/other"), QStringLiteral("Other"), [](const PageContext&) { return labelPage(QStringLiteral("other")); })},
        };
        ShellNavigation* shellNav = nullptr;
        RouterConfig config;
        config.initialLocation = QStringLiteral("/home");
        config.routes.push_back(statefulShellRoute([&](const PageContext&, ShellNavigation* nav) {
            shellNav = nav;
            return nav->branchContainer();
        }, branches));
        Router router(std::move(config));
        router.widget();
        QVERIFY(shellNav);
        auto pushed = router.pushNamed(QStringLiteral("Detail"));
        QCOMPARE(router.currentLocation(), QStringLiteral("/home/detail"));
        shellNav->goBranch(1);
        QCOMPARE(router.currentLocation(), QStringLiteral("/other"));
        shellNav->goBranch(0);
        QCOMPARE(router.currentLocation(), QStringLiteral("/home/detail"));  // the branch kept its stack
        router.pop(std::any(QStringLiteral("done")));
        const std::any result = QCoro::waitFor(std::move(pushed));
        QCOMPARE(std::any_cast<QString>(result), QStringLiteral("done"));
        QCOMPARE(router.currentLocation(), QStringLiteral("/home"));
    }

    // Esc, Alt+Left and the mouse's back button pop the top page, except a
    // page that refuses them; a root page is never popped.
    void systemBack()
    {
        struct FormPage : Page {
            explicit FormPage(const PageContext& c) : Page(c) { setRefusesSystemBack(true); }
        };
        state::Scope scope;
        RouterConfig config;
        config.scope = &scope;
        config.initialLocation = QStringLiteral("/home");
        config.routes = {routeWithBuilder(QStringLiteral("/home"), QStringLiteral("Home"), [](const PageContext&) { return labelPage(QStringLiteral("home")); },
                                          {routeWithBuilder(QStringLiteral("detail"), QStringLiteral("Detail"), [](const PageContext&) { return labelPage(QStringLiteral("detail")); }),
                                           routeWithBuilder(QStringLiteral("form"), QStringLiteral("Form"), [](const PageContext& c) { return new FormPage(c); })})};
        Router router(std::move(config));
        QWidget* root = router.widget();
        root->resize(400, 300);
        root->show();
        QVERIFY(QTest::qWaitForWindowActive(root));
        const auto home = QStringLiteral("/home");

        (void)router.pushNamed(QStringLiteral("Detail"));
        root->setFocus();
        QTest::keyClick(root, Qt::Key_Escape);
        QCOMPARE(router.currentLocation(), home);
        QTest::keyClick(root, Qt::Key_Escape);  // nothing left to pop
        QCOMPARE(router.currentLocation(), home);
        (void)router.pushNamed(QStringLiteral("Detail"));
        root->setFocus();
        QTest::keyClick(root, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(router.currentLocation(), home);
        (void)router.pushNamed(QStringLiteral("Detail"));
        QTest::mousePress(root, Qt::BackButton);
        QCOMPARE(router.currentLocation(), home);

        (void)router.pushNamed(QStringLiteral("Detail"));
        auto* dialog = new QWidget(root->window());  // an in-window dialog keeps the back
        dialog->setProperty("vantelModal", true);
        dialog->show();
        QTest::mousePress(root, Qt::BackButton);
        QCOMPARE(router.currentLocation(), QStringLiteral("/home/detail"));
        delete dialog;
        router.pop();

        (void)router.pushNamed(QStringLiteral("Form"));
        root->setFocus();
        QTest::keyClick(root, Qt::Key_Escape);
        QTest::keyClick(root, Qt::Key_Left, Qt::AltModifier);
        QTest::mousePress(root, Qt::BackButton);
        QCOMPARE(router.currentLocation(), QStringLiteral("/home/form"));
        router.pop();  // its own controls still leave
        QCOMPARE(router.currentLocation(), home);
    }

    // Unknown locations and redirect loops show the error page; its button
    // leads to the role's root.
    void errorPageAndRedirectLimit()
    {
        AppAuthNotifier notifier;
        auto router = routerFor(AuthRole::admin, notifier);
        router->widget();
        router->go(QStringLiteral("/nowhere?x=1"));
        auto* view = static_cast<QStackedWidget*>(router->widget());
        QCOMPARE(view->currentWidget()->objectName(), QStringLiteral("RouterErrorPage"));
        auto* button = view->currentWidget()->findChild<QPushButton*>(QStringLiteral("errorPageButton"));
        QCOMPARE(button->text(), QStringLiteral("Go Home"));
        button->click();
        QCOMPARE(router->currentLocation(), QStringLiteral("/admin"));

        RouterConfig loop;
        loop.initialLocation = QStringLiteral("/a");
        loop.routes = {routeWithBuilder(QStringLiteral("/a"), {}, [](const PageContext&) { return labelPage(QStringLiteral("a")); }),
                       routeWithBuilder(QStringLiteral("/b"), {}, [](const PageContext&) { return labelPage(QStringLiteral("b")); })};
        loop.redirect = [](const RouterState& s) -> std::optional<QString> {
            return s.matchedLocation == QLatin1String("/a") ? QStringLiteral("/b") : QStringLiteral("/a");
        };
        loop.errorBuilder = [](const QString&, const QString& message) { return labelPage(message); };
        Router looping(std::move(loop));
        auto* v = static_cast<QStackedWidget*>(looping.widget());
        QVERIFY(v->currentWidget()->objectName().startsWith(QStringLiteral("too many redirects")));
    }

    // A role change re-runs the guard: signing out leaves a private page for /login.
    void roleChangeRefreshesLocation()
    {
        AppAuthNotifier notifier;
        auto router = routerFor(AuthRole::institute, notifier);
        router->widget();
        QCOMPARE(router->currentLocation(), QStringLiteral("/junction"));
        notifier.logout();
        QCOMPARE(router->currentLocation(), QStringLiteral("/login"));
    }

    void formIdentityQuery()
    {
        const auto q = AppNavigation::formIdentityQuery(std::nullopt, QStringLiteral("Hostel"), QString());
        QCOMPARE(q.size(), 1);
        QCOMPARE(q.value(QStringLiteral("flow")), QStringLiteral("Hostel"));
        QCOMPARE(AppNavigation::formIdentityQuery(QStringLiteral(""), QString(), QString()).size(), 0);
        QCOMPARE(Router::encodeQuery({{QStringLiteral("e"), QStringLiteral("a+b@x.com")}}), QStringLiteral("e=a%2Bb%40x.com"));
    }
};

QTEST_MAIN(TestRouter)
#include "tst_router.moc"
