// The reports menu.

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

RouteDef ReportsRoutes::route(const QString& mode)
{
    const std::vector<RouteRow> table{
        {{"/reports", "/ins-reports"}, {"reportsName_User", "reportsName_JKS"}, "ReportsMember"},
    };
    return tagged(routeOf(table, variantFor(mode, "User", member, institute)), "reports");
}

}  // namespace vantel
