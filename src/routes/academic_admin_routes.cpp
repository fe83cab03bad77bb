// Academic administration and clearance authorities.

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;
using V = ViewAsStudentProfile;

namespace {
constexpr const char* kModule = "academic-admin";

// The clearance profile's viewer comes from its flow.
ViewAsStudentProfile viewerOfClearance(const std::optional<QString>& flow)
{
    return flow == QStringLiteral("scholarship_clearance") ? V::admissionFees : V::otherStaff;
}
}  // namespace

RouteDef HostelClearanceRoutes::route()
{
    return tagged(plainRoute("/hostel-clearance/:id", "", "InsClearencePage", {fixed("kind", "hostel_clearance")}), kModule);
}

RouteDef ClearanceRoutes::route()
{
    const std::vector<RouteRow> table{
        {"/principal-clearance/:id", "principalClearanceName", "InsClearencePage", {fixed("kind", "principal_clearance")}},
        {"/principal-clearance-student-profile", "clearanceStudentProfileName", "StudentProfilePage", {query("sId"), as("viewAs", queryAs("flow", viewerOfClearance)), fixed("dialog", false)}, "principalClearanceName"},
    };
    return tagged(routeOf(table), kModule);
}

RouteDef StudentSectionRoutes::route()
{
    const std::vector<RouteRow> table{
        {"/student-section/:id/:insId", "studentSectionName", "StudentSectionPage", {path("insId"), path("id")}},
        {"all-students", "studentSecAllStudentsName", "MasterAllStudentPage", {path("id"), fixed("viewAs", V::studentSection)}, "studentSectionName"},
        {"sec-students-profile", "studentSecStudentProfileName", "StudentProfilePage", {query("sId"), fixed("viewAs", V::studentSection), fixed("dialog", false)}, "studentSecAllStudentsName"},
        {"department", "studentSecDepartName", "StudentSecDepartmentPage", {path("id"), path("insId")}, "studentSectionName"},
        {"depart-detail/:dId", "studentSecDepartDetailName", "StudentSecDepartDetailPage", {path("dId"), path("id"), path("insId")}, "studentSecDepartName"},
        {"class-detail/:cId", "studentSecClassDetailName", "StudentSecClassDetailPage", {path("id"), path("cId"), path("insId"), checkPath("dId")}, "studentSecDepartDetailName"},
        {"StudentSecDataExportName", "studentSecDataExportName", "StudentSecDataExportPage", {path("insId"), checkPath("id")}, "studentSectionName"},
    };
    return tagged(routeOf(table), kModule);
}

RouteDef IdCardRoutes::route()
{
    return tagged(plainRoute("/id-card/:id/:insId", "idCardName", "IdCardPage", {path("insId"), path("id")}), kModule);
}

RouteDef AcademicAdminModeratorRoutes::route()
{
    const std::vector<RouteRow> table{
        {"/academic-administrator/:id/:dId", "AcademicAdministrator", "AcademicAdministrator", {path("dId"), path("id")}},
        {"acd-time-table", "acDClassTimeTableName", "ClassTimeTablePage", {query("cId")}, "AcademicAdministrator"},
    };
    return tagged(routeOf(table), kModule);
}

}  // namespace vantel
