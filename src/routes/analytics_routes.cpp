// The analytics unit.

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;
using V = ViewAsStudentProfile;

RouteDef AnalaticsRoutes::route(const QString& mode)
{
    const Cell A{"analaticsName_User", "analaticsName_JKS"};
    const std::vector<RouteRow> table{
        {{"/analatics", "/ins-analatics"}, A, "AnalaticsMember"},
        {{"/student-enrollment", "/ins-student-enrollment"}, {"StudentEnrollmentName_User", "StudentEnrollmentName_JKS"}, "ViewStudentEnrollmentPage", {}, A},
        {{"/admission-analatics", "/ins-admission-analatics"}, {"admissionAnalaticsName_User", "admissionAnalaticsName_JKS"}, "ViewAdmissionAnalaticsPage", {}, A},
        {{"/user-analatics-application/:aId", "/ins-analatics-application/:aId"}, {"analaticsApplicationFlowName_User", "analaticsApplicationFlowName_JKS"}, "AdmissionApplicationFlowPage", {path("aId"), query("appId"), extraNumber("firstTab")}, {"admissionAnalaticsName_User", "admissionAnalaticsName_JKS"}},
        {{"/user-analatics-app-student", "/ins-analatics-app-student"}, {"analaticsAppStudentProfileName_User", "analaticsAppStudentProfileName_JKS"}, "StudentProfilePage", {query("sId"), fixed("viewAs", V::analatics), fixed("dialog", false), queryOpt("flow")}, {"analaticsApplicationFlowName_User", "analaticsApplicationFlowName_JKS"}},
        {{"/finance-analatics", "/ins-finance-analatics"}, {"financeAnalaticsName_User", "financeAnalaticsName_JKS"}, "ViewFinanceAnalaticsPage", {}, A},
        {{"/staff-attendance-analatics", "/ins-staff-attendance-analatics"}, {"staffAttendanceAnalaticsName_User", "staffAttendanceAnalaticsName_JKS"}, "ViewStaffAttendanceAnalaticsPage", {}, A},
        {{"/student-attendance-analatics", "/ins-student-attendance-analatics"}, {"studentAttendanceAnalaticsName_User", "studentAttendanceAnalaticsName_JKS"}, "ViewStudentAttendanceAnalaticsPage", {}, A},
        {{"/user-work-load-analatics", "/ins-work-load-analatics"}, {"workloadMangementAnalaticsName_User", "workloadMangementAnalaticsName_JKS"}, "ViewWorkLoadManegmentAnalaticsPage", {}, A},
        {{"/user-report-analysis", "/ins-report-analysis"}, {"reportAnalysisName_User", "reportAnalysisName_JKS"}, "ResultAnalysisDepartPage", {}, A},
        {{"/user-report-analysis-standard", "/ins-report-analysis-standard"}, {"reportAnalysisStandardName_User", "reportAnalysisStandardName_JKS"}, "ResultAnalysisClassMaster", {query("dId"), query("dName")}, {"reportAnalysisName_User", "reportAnalysisName_JKS"}},
        {{"/user-report-analysis-class", "/ins-report-analysis-class"}, {"reportAnalysisClassName_User", "reportAnalysisClassName_JKS"}, "ResultAnalysisClassPage", {query("dId"), query("cMId"), query("cMName")}, {"reportAnalysisStandardName_User", "reportAnalysisStandardName_JKS"}},
    };
    return tagged(routeOf(table, variantFor(mode, "User", member, institute)), "analytics");
}

}  // namespace vantel
