// The research and development cell.

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

RouteDef RndRoutes::route()
{
    const std::vector<RouteRow> table{
        {"/rnd/:id", "rndName", "RNDDesigntation", {path("id")}},
        {"/rnd-members", "rndMembers", "RndMembersPage", {path("id")}, "rndName"},
        {"/rnd-mou", "rndMouName", "RnDMouPage", {path("id")}, "rndName"},
        {"/rnd-mou-detail", "rndMouDetailName", "MouDetailPage", {path("id"), query("hId"), query("name")}, "rndMouName"},
        {"/rnd-project", "rndProjectName", "RnDProjectPage", {path("id")}, "rndName"},
        {"/rnd-project-detail", "rndProjectDetailName", "RndProjectDetailPage", {query("hId"), query("name"), checkPath("id")}, "rndProjectName"},
        {"/rnd-activity", "rndActivityName", "RndActivityPage", {path("id")}, "rndName"},
        {"/rnd-activity-detail", "rndActivityDetailName", "RndActivityDetailPage", {query("hId"), query("name"), checkPath("id")}, "rndActivityName"},
        {"/rnd-research", "rndResearchName", "RndResearchPaperPage", {path("id")}, "rndName"},
        {"/rnd-research-detail", "rndResearchDetailName", "RndResearchPaperDetailPage", {query("hId"), query("name"), checkPath("id")}, "rndResearchName"},
        {"/rnd-staff-research", "rndStaffResearchName", "RndStaffResearchPaperPage", {path("id")}, "rndName"},
        {"/rnd-staff-published-paper", "rndStaffPublishedPaperName", "RndStaffPublishedPaperPage", {path("id")}, "rndName"},
        {"/rnd-irins", "rndIrinsName", "RnDIrinsPage", {path("id")}, "rndName"},
    };
    return tagged(routeOf(table), "research");
}

}  // namespace vantel
