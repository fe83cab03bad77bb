// A teacher's view of a universal subject master.

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;
using V = ViewAsStudentProfile;

RouteDef SubjectMasterRoutes::route()
{
    const std::vector<RouteRow> table{
        {"/subject-master/:id", "subjectMasterName", "SubjectMasterPage", {pathOr("id")}},
        {"/subject-master-catlog", "subjectMasterCatlogName", "SubjectMasterCatlogPage", {path("id")}, "subjectMasterName"},
        {"/subject-master-student-profile", "subjectMasterStudentProfileName", "StudentProfilePage", {query("sId"), fixed("viewAs", V::classTeacher), fixed("dialog", false)}, "subjectMasterCatlogName"},
        {"/subject-master-attendance", "subjectMasterAttendanceName", "SubjectMasterAttendancePage", {path("id")}, "subjectMasterName"},
        {"/subject-master-academic-teaching", "subjectMasterAcademicTeachingName", "SubjectMasterAcademicTeachingPage", {path("id")}, "subjectMasterName"},
        {"/subject-master-class-master", "subjectMasterClassMasterName", "SubjectMasterClassMasterPage", {path("id")}, "subjectMasterAcademicTeachingName"},
        {"/subject-master-academic-master-teaching", "subjectMasterAcademicMasterTeachingName", "UniversalSubMasterDetailPage", {as("subMId", path("id")), queryOr("cMId")}, "subjectMasterClassMasterName"},
        {"/subject-master-e-resources", "subjectMasterEResourcesName", "SubjectEResourcesPage", {as("subId", path("id"))}, "subjectMasterName"},
    };
    return tagged(routeOf(table), "subject-master");
}

}  // namespace vantel
