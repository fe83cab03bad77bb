// One doctoral (PhD) department ("Junction": the institute variant).

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

RouteDef PhdDepartmentRoutes::route(const QString& mode)
{
    const std::vector<RouteRow> table{
        {{"/user-phd-department/:dId", "/ins-phd-depart/:dId"}, {"phdDepartmentName_User", "phdDepartmentName_JKS"}, "PhdDepartDetail", {path("dId")}},
    };
    return tagged(routeOf(table, variantFor(mode, "Junction", institute, member)), "phd-department");
}

}  // namespace vantel
