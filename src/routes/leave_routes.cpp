// Leave management and the three leave authorities.

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

namespace {
constexpr const char* kModule = "leave";
}

RouteDef LmsLeaveModeratorRoutes::reviewRoute()
{
    return tagged(plainRoute("/leave-review-authoriy/:id", "leaveReviewName", "LeaveAuthorityMember", {path("id"), fixed("section", "Review_Section")}), kModule);
}

RouteDef LmsLeaveModeratorRoutes::sanctionRoute()
{
    return tagged(plainRoute("/leave-sanction-authority/:id", "leaveSanctionName", "LeaveAuthorityMember", {path("id"), fixed("section", "Sanction_Section")}), kModule);
}

RouteDef LmsLeaveModeratorRoutes::recommendationRoute()
{
    return tagged(plainRoute("/leave-recommendation-authoriy/:id", "leaveRecommendationName", "LeaveAuthorityMember", {path("id"), fixed("section", "Recommend_Section")}), kModule);
}

RouteDef LmsRoutes::route(const QString& mode)
{
    const Cell L{"lmsName_User", "lmsName_JKS"};
    const std::vector<RouteRow> table{
        {{"/user-lms/:id", "/ins-lms"}, L, {"LeaveManagerMember", "LMSUnitPage"}, {only(member, path("id"))}},
        {{"user-all-staff/:insId", "ins-all-staff/:id/:insId"}, {"lmsAllStaffName_User", "lmsAllStaffName_JKS"}, "LmsAllStaffPage", {path("id"), path("insId")}, L},
        {{"user-staff-overview", "ins-staff-overview"}, {"lmsStaffOverviewName_User", "lmsStaffOverviewName_JKS"}, "LmsStaffLeaveOverviewPage", {query("sId"), checkPath("id"), checkPath("insId")}, {"lmsAllStaffName_User", "lmsAllStaffName_JKS"}},
        {{"user-attendance/:insId", "ins-attendance/:id/:insId"}, {"lmsAttendanceName_User", "lmsAttendanceName_JKS"}, "LmsAttendancePage", {path("id"), path("insId")}, L},
        {{"user-leave-request/:insId", "ins-leave-request/:id/:insId"}, {"lmsLeaveRequestName_User", "lmsLeaveRequestName_JKS"}, "LmsLeaveRequestPage", {path("insId"), checkPath("id")}, L},
        {{"user-setting/:insId", "ins-setting/:id/:insId"}, {"lmsSettingName_User", "lmsSettingName_JKS"}, "LmsSettingPage", {path("id"), path("insId")}, L},
        {{"user-all-leave/:insId", "ins-all-leave/:id/:insId"}, {"lmsAllLeaveName_User", "lmsAllLeaveName_JKS"}, "LmsAllLeavePage", {path("id"), path("insId")}, L},
        {{"user-moderator/:insId", "ins-moderator/:id/:insId"}, {"lmsModeratorName_User", "lmsModeratorName_JKS"}, "LmsModeratorPage", {path("id"), path("insId")}, L},
        {{"user-data-export", "user-data-export/:id"}, "lmsDataExportName_User", "ExcelProccessDataExportPage", {as("unitId", path("id")), fixed("kind", "LMS")}, L},
        {{"user-salary-days", "user-salary-days/:id"}, "lmsSalaryDaysName_User", "LmsSalaryDaysPage", {path("id")}, L},
        {{"user-biometric", "user-biometric/:id"}, "lmsBiometricName_User", "LmsBioMatricPage", {path("id")}, L},
        {{"user-lms-academic-calendar", "user-lms-academic-calendar/:id"}, "lmsAcademicCalendarName_User", "AcademicCalendarPage", {fixed("viewer", "Staff")}, L},
    };
    return tagged(routeOf(table, variantFor(mode, "User", member, institute)), kModule);
}

}  // namespace vantel
