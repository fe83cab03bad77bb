// The routes at the head of the member module shell: staff and student
// profiles, the user's own applications and the static information page.

#include "routes/home_routes.h"

#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

namespace {
constexpr const char* kModule = "member-profile";
}

RouteDef MemberModuleRoutes::staffProfileRoute()
{
    return tagged(plainRoute("/staffProfile/:sId", "staffProfileName", "StaffProfilePage",
                             {path("sId"), queryAs("viewAs", viewAsStaffFromQuery)}),
                  kModule);
}

RouteDef MemberModuleRoutes::studentProfileRoute()
{
    const std::vector<RouteRow> table{
        {"/studentProfile", "StudentProfile", "StudentProfilePage", {query("sId"), queryAs("viewAs", viewAsStudentFromQuery), fixed("dialog", false)}},
        {"feesCardQuickCollect", "feesCardQuickCollectName", "FeesCardQuickCollectPage", {query("sId"), query("cardId"), query("type"), extra<StudentAdmissionFee>("feeCard"), redirectWithoutExtra()}, "StudentProfile"},
    };
    return tagged(routeOf(table), kModule);
}

RouteDef MemberModuleRoutes::viewAllApplicationRoute()
{
    const std::vector<RouteRow> table{
        {"/view-all-application", "viewAllApplicationName", "ViewAllAppliedApplicationPage"},
        {"/view-filled-detail/:aId", "viewAllApplicationDetailName", "DetailApplicationStatusPage", {path("aId"), query("cbName")}, "viewAllApplicationName"},
    };
    return tagged(routeOf(table), kModule);
}

RouteDef MemberModuleRoutes::staticInfoRoute()
{
    return tagged(plainRoute("/staticInfo", "StaticInfo", "StaticInfoPage"), kModule);
}

}  // namespace vantel
