// The head of department and a department's curriculum.

#include "core/storage/local_storage_service.h"
#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

namespace {
constexpr const char* kModule = "department";
}

RouteDef DepartmentRoutes::route()
{
    // A member's table carries the department id itself; under the
    // institute's department view the id comes from above.
    const int variant = LocalStorageService::insIdGet().isEmpty() ? member : institute;
    const Cell D = "Department";
    const std::vector<RouteRow> table{
        {{"/department/:dId", "/department"}, D, "DepartmentPage", {path("dId")}},
        {"all-staff", "DepartmentAllStaff", "DepartmentAllStaffPage", {path("dId")}, D},
        {"dstaff-profile", "dStaffProfile", "StaffProfilePage", {query("sId"), fixed("viewAs", ViewAsStaffProfile::otherStaff)}, "DepartmentAllStaff"},
        mount(CarricularDepartmentRoutes::route(QStringLiteral("Normal")), D),
        {"holiday", "DepartmentHoliday", "DepartmentHolidayPage", {path("dId")}, D},
        {"complaint", "DepartmentComplaint", "DepartmentComplaintPage", {path("dId")}, D},
        {"master-time-table", "departmentMasterTimeTableName", "DMasterTimeTablePage", {path("dId")}, D},
        {"class-time-table", "departmentClassTimeTableName", "ClassTimeTablePage", {query("cId")}, "departmentMasterTimeTableName"},
        {"d-staff-workload/:sId", "departStaffWorkloadName", "StaffWorkLoadPage", {path("dId"), path("sId")}, "departmentMasterTimeTableName"},
        {"setting", "DepartmentSetting", "DepartmentSettingPage", {path("dId")}, D},
        {"d-staff-guide", "departmentStaffGuideName", "DepartStaffGuidePage", {path("dId")}, D},
        mount(GuideRoutes::route(QStringLiteral("Depart")), "departmentStaffGuideName"),
        mount(DepartSiteInfoRoutes::route(QStringLiteral("Normal")), D),
        {"d-academic-calendar", "departmentAcademicCalendarName", "DepartAcademicCalendar", {path("dId")}, D},
        {"d-internal-evaluation", "departmentInternalEvaluationName", "DepartInternalEvaluationPage", {path("dId")}, D},
        {"d-continuous-assesment", "departmentContinuousAssesmentName", "DepartContinuosAssesmentPage", {path("dId")}, D},
        {"d-clearance", "departmentClearanceName", "DepartmentClearancePage", {path("dId")}, D},
        {"depart-data-export", "departmentDataExportName", "ExcelProccessDataExportPage", {as("unitId", path("dId")), fixed("kind", "Department")}, D},
    };
    return tagged(routeOf(table, variant), kModule);
}

RouteDef CarricularDepartmentRoutes::route(const QString& mode)
{
    const Cell top{"carriNDepartViewName_User", "carriculamNDepartViewName_JKS"};
    const Cell subMaster{"carriSubMasterName_User", "carriculamSubMasterName_JKS"};
    const std::vector<RouteRow> table{
        {{"/user-carriculam-depart", "/ins-carriculam-depart/:dId"}, top, "CarriculamNDepartViewPage", {path("dId")}},
        {{"/user-carriculam-sub-master", "/ins-carriculam-sub-master"}, subMaster, "CarriculamSubjectMasterPage", {path("dId"), query("cMId"), query("cMName")}, top},
        {{"/user-carriculam-subject", "/ins-carriculam-subject"}, {"carriculamSubjectName_User", "carriculamSubjectName_JKS"}, "CarriculamSubjectPage", {query("cMId"), query("cMName"), query("subId"), query("subName"), query("semType"), query("semLable"), checkPath("dId")}, subMaster},
        {{"/user-carriculam-po-setting", "/ins-carriculam-po-setting"}, {"carriPoSettingName_User", "carriculamPoSettingName_JKS"}, "DepartmentPoSettingPage", {path("dId")}, top},
    };
    return tagged(routeOf(table, variantFor(mode, "InsCarriculam", institute, member)), kModule);
}

}  // namespace vantel
