// The payroll unit.

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

RouteDef PayrollRoutes::route(const QString& mode)
{
    const Cell P{"payrollName_User", "payrollName_JKS"};
    const std::vector<RouteRow> table{
        {{"/user-payroll/:id", "/ins-payroll"}, P, {"PayrollMember", "PayrollUnitPage"}, {only(member, path("id"))}},
        {{"/user-py-all-staff", "/ins-py-all-staff/:id"}, {"payrollAllStaffName_User", "payrollAllStaffName_JKS"}, "PayrollAllStaff", {checkPath("id")}, P},
        {{"/user-py-configuration", "/ins-py-configuration/:id"}, {"payrollConfigurationName_User", "payrollConfigurationName_JKS"}, "PayrollConfiguration", {path("id")}, P},
        {{"/user-py-default-stucture", "/ins-py-default-stucture/:id"}, {"payrollDefaultStuctureName_User", "payrollDefaultStuctureName_JKS"}, "PayrollDefaultStucturePage", {path("id")}, {"payrollConfigurationName_User", "payrollConfigurationName_JKS"}},
    };
    return tagged(routeOf(table, variantFor(mode, "User", member, institute)), "payroll");
}

}  // namespace vantel
