// The grievance cell and a grievance moderator's requests.

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

namespace {
constexpr const char* kModule = "grievance";
}

RouteDef ModeratorGrievanceRoutes::route()
{
    return tagged(plainRoute("/user-view-mode-grievance/:typeId/:id", "", "ViewModeratorRequestPage", {path("id"), path("typeId")}), kModule);
}

RouteDef GrievanceRoutes::route(const QString& mode)
{
    const Cell G{"grievanceName_User", "grievanceName_JKS"};
    const std::vector<RouteRow> table{
        {{"/user-grievance/:id", "/ins-grievance"}, G, {"GrievanceMember", "GrievanceUnitPage"}, {only(member, path("id"))}},
        {{"/user-grievance-request", "/ins-grievance-request/:id"}, {"grievanceRequestName_User", "grievanceRequestName_JKS"}, "GrievanceRequestPage", {path("id")}, G},
        {{"/user-grievance-moderator", "/ins-grievance-moderator/:id"}, {"grievanceModeratorName_User", "grieModerName_JKS"}, "GrievanceModetorPage", {path("id")}, G},
        {{"/user-moderator-grievance/:typeId", "/ins-moderator-grievance/:typeId"}, {"moderGrieceName_User", "moderGrieceName_JKS"}, "ViewModeratorRequestPage", {path("id"), path("typeId")}, {"grievanceModeratorName_User", "grieModerName_JKS"}},
    };
    return tagged(routeOf(table, variantFor(mode, "User", member, institute)), kModule);
}

}  // namespace vantel
