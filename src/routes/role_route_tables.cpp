#include "routes/role_route_tables.h"

#include "core/app/role_modules.h"
#include "core/module/registration.h"

namespace vantel {

namespace {
RouteDef page(const char* path, const char* name, const char* pageClass, std::vector<RouteDef> children = {})
{
    return route(QString::fromLatin1(path), QString::fromLatin1(name), QString::fromLatin1(pageClass), std::move(children));
}

std::vector<RouteDef> settingsRoutes()
{
    return {page("/settings", "Settings", "SettingsPage", {page("theme", "ThemeSettings", "ThemeSettingsPage")})};
}
}  // namespace

QString AuthModuleRoutes::name() const { return QStringLiteral("sign-in"); }
QString FormModuleRoutes::name() const { return QStringLiteral("forms"); }
QString DashboardModuleRoutes::name() const { return QStringLiteral("dashboard"); }
QString JunctionModuleRoutes::name() const { return QStringLiteral("junction"); }
QString SocietyModuleRoutes::name() const { return QStringLiteral("society"); }
QString AdminModuleRoutes::name() const { return QStringLiteral("admin"); }
QString EventsModuleRoutes::name() const { return QStringLiteral("events"); }
QString EventUserModuleRoutes::name() const { return QStringLiteral("event-user"); }

std::vector<RouteDef> AuthModuleRoutes::routes() const
{
    return {
        page("/login", "Login", "LoginPage"),
        page("/ins-signup", "InsSignup", "InstituteSignupPage"),
        page("/form-collection-success", "CollectionSuccess", "StaticCollectionSuccessPage"),
        page("/society-login", "SocietyLogin", "SocietyLoginPage"),
        page("/event-login", "EventLogin", "EventLoginPage"),
    };
}

std::vector<RouteDef> FormModuleRoutes::routes() const
{
    return {
        page("/application-form/:id", "ApplicationForm", "StudentApplicationFormPage",
             {withRedirect(page("/application-preview", "ApplicationFormPreview", "PreviewStudentApplicationFormPage"),
                           redirectIfExtraMissing<ApplicationFormPreviewArgs>),
              withRedirect(page("/application-bed-preference", "ApplicationFormBedPreference", "BedPreferencePage"),
                           redirectIfExtraMissing<BedPreferenceArgs>)}),
        page("/feedback-form/:id", "OpenFeedbackForm", "OpenFeedbackPage"),
        page("/student-mcq-exam/:id", "OpenStudentMcqExam", "StudentMcqExamPage"),
    };
}

std::vector<RouteDef> DashboardModuleRoutes::routes() const
{
    auto out = std::vector<RouteDef>{page("/dashboard", "Dashboard", "DashboardHomePage")};
    for (auto& r : settingsRoutes())
        out.push_back(std::move(r));
    return out;
}

std::vector<RouteDef> JunctionModuleRoutes::routes() const
{
    return {page("/junction", "Junction_JKS", "InsDashboardJunctionPage")};
}

std::vector<RouteDef> SocietyModuleRoutes::routes() const
{
    return {page("/society", "SocietyName", "SocietyPanelPage")};
}

std::vector<RouteDef> AdminModuleRoutes::routes() const
{
    return {page("/admin", "Admin", "AdminMonetotingPage")};
}

std::vector<RouteDef> EventsModuleRoutes::routes() const
{
    return {page("/event", "EventName", "EventDashboardPage")};
}

std::vector<RouteDef> EventUserModuleRoutes::routes() const
{
    auto out = std::vector<RouteDef>{page("/event-user-dashboard", "EventUserDashboard", "EventUserDashboardPage")};
    for (auto& r : settingsRoutes())
        out.push_back(std::move(r));
    return out;
}

}  // namespace vantel

VANTEL_REGISTER(role_route_modules)
{
    using namespace vantel;
    RoleModules::registerAlways([] { return std::make_shared<AuthModuleRoutes>(); });
    RoleModules::registerAlways([] { return std::make_shared<FormModuleRoutes>(); });
    RoleModules::registerModule(AuthRole::user, [] { return std::make_shared<DashboardModuleRoutes>(); });
    RoleModules::registerModule(AuthRole::institute, [] { return std::make_shared<JunctionModuleRoutes>(); });
    RoleModules::registerModule(AuthRole::society, [] { return std::make_shared<SocietyModuleRoutes>(); });
    RoleModules::registerModule(AuthRole::admin, [] { return std::make_shared<AdminModuleRoutes>(); });
    RoleModules::registerModule(AuthRole::eventOrganiser, [] { return std::make_shared<EventsModuleRoutes>(); });
    RoleModules::registerModule(AuthRole::eventAttendee, [] { return std::make_shared<EventUserModuleRoutes>(); });
}
