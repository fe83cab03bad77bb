// A guide unit: the staff member's ("Staff") or the head of department's ("Depart").

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

RouteDef GuideRoutes::route(const QString& mode)
{
    constexpr int staff = 0;
    constexpr int department = 1;
    const std::vector<RouteRow> table{
        {{"/guide/:id/:dId", "/depart-guide/:id"}, {"guideName", "departGuideName"}, "GuidePage", {path("id"), path("dId"), only(staff, fixed("department", false)), only(department, fixed("department", true))}},
        {{"/mentor-intership/:sId", "/depart-mentor-intership/:sId"}, {"mentorIntershipName", "departMentorIntershipName"}, "MentorIntershipPage", {path("id"), path("dId"), path("sId")}, {"guideName", "departGuideName"}},
        {{"/project-seminar/:sId", "/depart-project-seminar/:sId"}, {"guideProjectSeminarName", "departGuideProjectSeminarName"}, "ProjectSeminarPage", {path("id"), path("dId"), path("sId")}, {"guideName", "departGuideName"}},
    };
    return tagged(routeOf(table, variantFor(mode, "Depart", department, staff)), "guide");
}

}  // namespace vantel
