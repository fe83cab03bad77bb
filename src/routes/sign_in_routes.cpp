#include "routes/sign_in_routes.h"

#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

namespace {
constexpr const char* kModule = "sign-in";
}

QString AuthModuleRoutes::name() const { return QString::fromLatin1(kModule); }

std::vector<RouteDef> AuthModuleRoutes::routes() const
{
    const std::vector<RouteRow> table{
        {"/login", "Login", "LoginPage"},
        {"/ins-signup", "InsSignup", "InstituteSignupPage"},
        {"/form-collection-success", "CollectionSuccess", "StaticCollectionSuccessPage"},
        {"/society-login", "SocietyLogin", "SocietyLoginPage"},
        {"/event-login", "EventLogin", "EventLoginPage", {queryOr("insId")}},
    };
    return tagged(routesOf(table), kModule);
}

}  // namespace vantel
