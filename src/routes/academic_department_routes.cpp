// An academic department unit.

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;
using V = ViewAsStudentProfile;

RouteDef AcademicDepartRoutes::route(const QString& mode)
{
    const int variant = variantFor(mode, "User", member, institute);
    const Cell D{"academicDepartName_User", "academicDepartName_JKS"};
    const Cell flow{"academicDApplicationFlowName_User", "academicDApplicationFlowName_JKS"};
    const std::vector<RouteRow> table{
        {{"/user-academic-depart/:dId", "/ins-academic-depart/:dId"}, D, "AcademicDepartMember", {path("dId")}},
        mount(DepartSiteInfoRoutes::route(variant == member ? QStringLiteral("Academic") : QStringLiteral("InsAcademic")), D),
        {{"user-adcademic-staff-profile", "ins-adcademic-staff-profile"}, {"academicStaffProfileName_User", "academicStaffProfileName_JKS"}, "StaffProfilePage", {query("sId"), fixed("viewAs", ViewAsStaffProfile::otherStaff)}, D},
        {{"user-batch", "ins-batch"}, {"academicDepartBatchName_User", "academicDepartBatchName_JKS"}, "AcademicDepartBatchPage", {path("dId")}, D},
        {{"user-master/:insId", "ins-master/:insId"}, {"academicDepartMasterName_User", "academicDepartMasterName_JKS"}, "AcademicDepartMasterPage", {path("dId"), path("insId")}, D},
        {{"user-class/:insId", "ins-class/:insId"}, {"academicDepartClassName_User", "academicDepartClassName_JKS"}, "AcademicDepartClassPage", {path("dId"), path("insId")}, D},
        {{"user-class-detail", "ins-class-detail"}, {"academicDepartClassDetailName_User", "academicDepartClassDetailName_JKS"}, "AcademicClassDetailPage", {query("cId"), path("insId"), query("cName"), path("dId")}, {"academicDepartClassName_User", "academicDepartClassName_JKS"}},
        {{"user-subject", "ins-subject"}, {"academicClassSubjectName_User", "academicClassSubjectName_JKS"}, "AcademicSubjectDetailPage", {query("cId"), query("subId"), query("sName"), path("dId"), query("cName"), checkPath("insId")}, {"academicDepartClassDetailName_User", "academicDepartClassDetailName_JKS"}},
        {{"user-all-class", "ins-all-class"}, {"academicDClassTimeTableName_User", "academicDClassTimeTableName_JKS"}, "AcademicDMasterTimeTablePage", {path("dId")}, D},
        {{"user-time-table", "ins-time-table"}, {"academicClassTimeTableName_User", "academicClassTimeTableName_JKS"}, "ClassTimeTablePage", {query("cId")}, {"academicDClassTimeTableName_User", "academicDClassTimeTableName_JKS"}},
        {{"user-ad-ongoing", "ins-ad-ongoing"}, {"academicDOngoingName_User", "academicDOngoingName_JKS"}, "AcademicDepartOnGoingPage", {path("dId")}, D},
        {{"user-ad-application-flow", "ins-ad-application-flow"}, flow, "AcademicDepartApplicationFlowPage", {path("dId"), query("appId"), extraNumber("firstTab")}, {"academicDOngoingName_User", "academicDOngoingName_JKS"}},
        {{"user-ad-application-student", "ins-ad-application-student"}, {"academicDAppStudentName_User", "academicDAppStudentName_JKS"}, "StudentProfilePage", {query("sId"), fixed("viewAs", V::admissionFees), fixed("dialog", false), queryOpt("flow")}, flow},
        {{"user-ad-application-pay-pending", "ins-ad-application-pay-pending"}, {"academicDPayPendingName_User", "academicDPayPendingName_JKS"}, "ApplicationPayPendingPage", {query("appId")}, flow},
        {{"user-ad-application-sub-count", "ins-ad-application-sub-count"}, {"academicDSubjectCountName_User", "academicDSubjectCountName_JKS"}, "ApplicationSubjectCountPage", {query("appId"), query("aId"), query("subId"), query("subName")}, flow},
        {{"user-ad-application-group-sub-count", "ins-ad-application-group-sub-count"}, {"academicDSubjectGroupCountName_User", "academicDSubjectGroupCountName_JKS"}, "ApplicationGroupSubjectCountPage", {query("appId"), query("aId"), query("cardId"), query("subId"), query("groupName")}, flow},
    };
    return tagged(routeOf(table, variant), "academic-department");
}

}  // namespace vantel
