#include "routes/admission_routes.h"

#include "routes/route_kit.h"

namespace vantel {

using namespace rows;
using V = ViewAsStudentProfile;

namespace {
constexpr const char* kModule = "admission";
}

RouteDef AdmissionRoutes::route(const QString& mode)
{
    const std::vector<RouteRow> table{
        {{"/admission/:aId", "/ins-admission-unit"}, {"Admission_User", "Admission_JKS"}, {"AdmissionPage", "AdmissionUnitPage"}, {only(member, path("aId"))}},
        {{"user-ad-all-students", "ins-ad-all-students/:aId"}, {"AdmissionAllStudent_User", "AdmissionAllStudent_JKS"}, "AllAdmissionStudentPage", {path("aId")}, {"Admission_User", "Admission_JKS"}},
        {{"user-ad-student-profile", "ins-ad-student-profile"}, {"admissionStudentProfileName_User", "admissionStudentProfileName_JKS"}, "StudentProfilePage", {query("sId"), fixed("viewAs", V::institute), fixed("dialog", false)}, {"AdmissionAllStudent_User", "AdmissionAllStudent_JKS"}},
        {{"user-ad-on-going", "ins-ad-on-going/:aId"}, {"AdmissionOnGoing_User", "AdmissionOnGoing_JKS"}, "AdmissionOnGoingPage", {path("aId")}, {"Admission_User", "Admission_JKS"}},
        {{"user-ad-application-flow", "ins-ad-application-flow"}, {"AdmissionApplicationFlow_User", "AdmissionApplicationFlow_JKS"}, "AdmissionApplicationFlowPage", {path("aId"), query("appId"), extraNumber("firstTab")}, {"AdmissionOnGoing_User", "AdmissionOnGoing_JKS"}},
        {{"user-ad-application-student-profile", "ins-ad-application-student-profile"}, {"AdmissionAppStudentProfileName_User", "AdmissionAppStudentProfileName_JKS"}, "StudentProfilePage", {query("sId"), fixed("viewAs", V::admissionFees), fixed("dialog", false), queryOpt("flow")}, {"AdmissionApplicationFlow_User", "AdmissionApplicationFlow_JKS"}},
        {{"user-ad-application-sub-count", "ins-ad-application-sub-count"}, {"applicationSubjectCountName_User", "applicationSubjectCountName_JKS"}, "ApplicationSubjectCountPage", {query("appId"), path("aId"), query("subId"), query("subName")}, {"AdmissionApplicationFlow_User", "AdmissionApplicationFlow_JKS"}},
        {{"user-group-count-sub", "ins-group-count-sub"}, {"applicationSubjectGroupCountName_User", "applicationSubjectGroupCountName_JKS"}, "ApplicationGroupSubjectCountPage", {query("appId"), path("aId"), query("cardId"), query("subId"), query("groupName")}, {"AdmissionApplicationFlow_User", "AdmissionApplicationFlow_JKS"}},
        {"user-ad-application-pay-pending", "applicationPayPendingName_User", "ApplicationPayPendingPage", {query("appId")}, {"AdmissionApplicationFlow_User", "AdmissionApplicationFlow_JKS"}},
        {"user-og-enrollment", "applicationEnrollmentName_User", "AdmissionOngoingEnrollment", {query("appId"), path("aId"), query("flow")}, {"AdmissionApplicationFlow_User", "AdmissionApplicationFlow_JKS"}},
        {"user-og-enrollment-rules", "applicationEnrollmentRulesName_User", "AdmissionEnrollmentRules", {query("appId"), path("aId"), checkQuery("flow")}, "applicationEnrollmentName_User"},
        {"user-student-app-form-setting", "applicationFormSettingName_User", "ApplicationFormSettingPage", {query("formId"), query("appId"), query("appName")}, {"AdmissionOnGoing_User", "AdmissionOnGoing_JKS"}},
        {{"user-combined-application", "ins-combined-application/:aId"}, {"admissionCombinedApplicationName_User", "admissionCombinedApplicationName_JKS"}, "AdmissionComibinedAppPage", {path("aId")}, {"Admission_User", "Admission_JKS"}},
        {{"user-combined-student-profile", "ins-combined-student-profile"}, {"combinedStudentProfileName_User", "combinedStudentProfileName_JKS"}, "StudentProfilePage", {query("sId"), fixed("viewAs", V::admissionFees), fixed("dialog", false), queryOpt("flow")}, {"admissionCombinedApplicationName_User", "admissionCombinedApplicationName_JKS"}},
        {{"user-ad-completed-application", "ins-ad-completed-application/:aId"}, {"AdmissionComplete_User", "AdmissionComplete_JKS"}, "AdmissionCompletedApplicationPage", {path("aId"), checkQuery("insId")}, {"Admission_User", "Admission_JKS"}},
        {{"user-ad-required-docs", "ins-ad-required-docs/:aId"}, {"AdmissionRequiredDocument_User", "AdmissionRequiredDocument_JKS"}, "AdmissionRequiredDocumentPage", {path("aId")}, {"Admission_User", "Admission_JKS"}},
        {{"user-ad-docs-detail", "ins-ad-docs-detail"}, {"admissionDocsDetailName_User", "admissionDocsDetailName_JKS"}, "AdmissionDocsDetailPage", {path("aId"), query("docName"), query("docId")}, {"AdmissionRequiredDocument_User", "AdmissionRequiredDocument_JKS"}},
        {{"user-ad-data-export", "ins-ad-data-export/:aId"}, {"AdmissionDataExport_User", "AdmissionDataExport_JKS"}, "AdmissionDataExportPage", {path("aId")}, {"Admission_User", "Admission_JKS"}},
        {{"user-ad-moderator", "ins-ad-moderator/:aId"}, {"AdmissionModerator_User", "AdmissionModerator_JKS"}, "AdmissionModetorPage", {path("aId")}, {"Admission_User", "Admission_JKS"}},
        {{"user-ad-site-info", "ins-ad-site-info/:aId"}, {"admissionSiteInfoName_User", "admissionSiteInfoName_JKS"}, "AdmissionSiteInfoPage", {path("aId")}, {"Admission_User", "Admission_JKS"}},
        {{"user-ad-settings", "ins-ad-settings/:aId"}, {"admissionSettingName_User", "admissionSettingName_JKS"}, "AdmissionSettingPage", {path("aId")}, {"Admission_User", "Admission_JKS"}},
        {{"user-subject-criteria", "ins-subject-criteria/:aId"}, {"admissionSubjectCriteriaName_User", "admissionSubjectCriteriaName_JKS"}, "SubjectCriteriaAllGroupPage", {path("aId")}, {"Admission_User", "Admission_JKS"}},
        {{"user-subject-criteria-group", "ins-subject-criteria-group"}, {"admissionSubjectCriteriaGroupName_User", "admissionSubjectCriteriaGroupName_JKS"}, "SubjectCriteriaSubjectGroupPage", {path("aId"), query("gId"), query("flow")}, {"admissionSubjectCriteriaName_User", "admissionSubjectCriteriaName_JKS"}},
        {{"user-subject-criteria-subject", "ins-subject-criteria-subject"}, {"admissionSubjectCriteriaSubjectName_User", "admissionSubjectCriteriaSubjectName_JKS"}, "SubjectCriteriaOneSubjectPage", {path("aId"), query("gName"), query("gId"), query("oGId"), query("oGName"), query("flow")}, {"admissionSubjectCriteriaGroupName_User", "admissionSubjectCriteriaGroupName_JKS"}},
        {{"user-subject-criteria-add", "ins-subject-criteria-add"}, {"admissionSubjectCriteriaSubjectAddName_User", "admissionSubjectCriteriaSubjectAddName_JKS"}, "AddSubjectInCriteriaPage", {path("aId"), query("gId"), query("oGId"), query("oGName"), query("flow")}, {"admissionSubjectCriteriaSubjectName_User", "admissionSubjectCriteriaSubjectName_JKS"}},
        {{"user-admission-cancellation", "ins-admission-cancellation/:aId"}, {"admissionCancelName_User", "admissionCancelName_JKS"}, "AdmissionCancelPage", {path("aId")}, {"Admission_User", "Admission_JKS"}},
        {{"user-admission-cancellation-student", "ins-admission-cancellation-student"}, {"admissionCancelStudentProfileName_User", "admissionCancelStudentProfileName_JKS"}, "StudentProfilePage", {query("sId"), fixed("viewAs", V::admissionFees), fixed("dialog", false)}, {"admissionCancelName_User", "admissionCancelName_JKS"}},
        {{"user-admission-qr-code", "user-admission-qr-code/:aId"}, "admissionQrCodeName_User", "QRDowloadPage", {fixed("flag", true)}, {"Admission_User", "Admission_JKS"}},
        {{"user-admission-data-status", "user-admission-data-status/:aId"}, "admissionDataStatusName_User", "ExcelProccessDataExportPage", {as("unitId", path("aId")), fixed("kind", "Admission")}, {"Admission_User", "Admission_JKS"}},
    };
    return tagged(routeOf(table, variantFor(mode, "User", member, institute)), kModule);
}

std::vector<RouteDef> AdmissionModeratorRoutes::routes()
{
    const std::vector<RouteRow> table{
        {"/admission-mod-ongoing/:id/:aId", "admissionModOnGoingName", "AdmissionOnGoingPage", {path("aId"), path("id")}},
        {"/admission-mod-app-flow", "admissionModApplicationFlowName", "AdmissionApplicationFlowPage", {path("aId"), query("appId"), extraNumber("firstTab"), path("id")}, "admissionModOnGoingName"},
        {"/admission-mod-app-flow-student", "admissionModAppStudentProfileName", "StudentProfilePage", {query("sId"), fixed("viewAs", V::admissionFees), fixed("dialog", false), queryOpt("flow")}, "admissionModApplicationFlowName"},
        {"/admission-mod-enrollment", "admissionModEnrollmentName", "AdmissionOngoingEnrollment", {query("appId"), path("aId"), query("flow"), path("id")}, "admissionModApplicationFlowName"},
        {"/admission-mod-enrollment-rules", "admissionModEnrollmentRulesName", "AdmissionEnrollmentRules", {query("appId"), path("aId"), checkQuery("flow")}, "admissionModEnrollmentName"},
        {"/admission-mod-application-form-setting", "admissionModApplicationFormSettingName", "ApplicationFormSettingPage", {query("formId"), query("appId"), query("appName")}, "admissionModOnGoingName"},
        {"/admission-mod-combined/:id/:aId", "", "AdmissionComibinedAppPage", {path("aId"), path("id")}},
        {"/admission-mod-combined-student", "combinedModStudentProfileName", "StudentProfilePage", {query("sId"), fixed("viewAs", V::admissionFees), fixed("dialog", false), queryOpt("flow")}, "/admission-mod-combined/:id/:aId"},
        {"/admission-mod-required-docs/:id/:aId", "", "AdmissionRequiredDocumentPage", {path("aId"), path("id")}},
        {"/admission-mod-docs-detail", "admissionModDocsDetailName", "AdmissionDocsDetailPage", {path("aId"), query("docName"), query("docId")}, "/admission-mod-required-docs/:id/:aId"},
        {"/admission-mod-data-export/:id/:aId", "", "AdmissionDataExportPage", {path("aId")}},
    };
    return tagged(routesOf(table), kModule);
}

}  // namespace vantel
