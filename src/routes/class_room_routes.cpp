// A class teacher's class room.

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;
using V = ViewAsStudentProfile;

RouteDef ClassRoomRoutes::route(const QString& mode)
{
    const int variant = variantFor(mode, "User", member, institute);
    const Cell C{"class_User", "class_JKS"};
    const std::vector<RouteRow> table{
        {{"/class/:cId", "ins-class/:cId"}, C, "ClassPage", {path("cId")}},
        {{"user-catlog", "ins-catlog"}, {"catlog_User", "catlog_JKS"}, "ClassCatlogPage", {path("cId"), query("insId"), pathOpt("dId")}, C},
        {{"user-class-student-profile", "ins-class-student-profile"}, {"class-student_User", "class-student_JKS"}, "StudentProfilePage", {query("sId"), fixed("viewAs", variant == member ? V::classTeacher : V::institute), fixed("dialog", false)}, {"catlog_User", "catlog_JKS"}},
        {{"user-attendance", "ins-attendance"}, {"attendance_User", "attendance_JKS"}, "ClassAttendancePage", {path("cId")}, C},
        {{"user-leave-and-transfer", "ins-leave-and-transfer"}, {"leaveTransfer_User", "leaveTransfer_JKS"}, "ClassLeaveTransferPage", {path("cId")}, C},
        {{"user-timetable", "ins-timetable"}, {"timetable_User", "timetable_JKS"}, "ClassTimeTablePage", {path("cId")}, C},
        {{"user-batch-detail/:bId", "ins-batch-detail/:bId"}, {"classBatchDetail_User", "classBatchDetail_JKS"}, "ClassBatchDetail", {path("bId"), query("dbId"), query("batchName")}, C},
        // The class teacher's own subject branch (member variant).
        onlyIn(member, {"user-subject/:subId", "subName_User", "SubjectPage", {path("subId"), fixed("firstFlag", false), fixed("classRoomView", true), fixed("thirdFlag", false)}, C}),
        onlyIn(member, {"user-catlog", "subCatlog_User", "SubjectCatlogPage", {absent("dId"), path("subId"), query("batchId"), path("cId")}, "subName_User"}),
        onlyIn(member, {"user-attendance", "subAttendance_User", "SubjectAttendancePage", {path("subId"), fixed("subMId", ""), query("batchId"), path("cId"), query("wL"), query("pSD")}, "subName_User"}),
        onlyIn(member, {"user-assignment", "subAssignment_User", "SubjectAssigmentPage", {path("subId"), pathOpt("dId"), query("subMasterId"), path("cId"), query("batchId"), fixed("classRoomView", true), fixed("secondFlag", false), fixed("member", true), fixed("fourthFlag", false)}, "subName_User"}),
        onlyIn(member, {"user-assignment-detail", "subAssigmentDetail_User", "AssigmentDetailPage", {query("aId"), path("subId"), query("subMasterId"), path("cId"), query("batchId")}, "subAssignment_User"}),
        onlyIn(member, {"user-academic", "subjAcademic_User", "SubjectAcademicTeachingPage", {pathOpt("dId"), path("subId"), query("subMasterId"), path("cId"), fixed("classRoomView", true), fixed("secondFlag", false), fixed("member", true)}, "subName_User"}),
        onlyIn(member, {"user-academicteach", "subAcademicTeachPlan_User", "SubjectAcademicTeachingPlanPage", {path("subId")}, "subjAcademic_User"}),
        // The institute nests the subject table of the same kind instead.
        onlyIn(institute, mount(SubjectRoutes::route(mode), C)),
        {{"user-class-add-student", "ins-class-add-student"}, {"addStudentInClassName_User", "addStudentInClassName_JKS"}, "AddStudentInClassPage", {path("cId"), pathOr("dId")}, C},
        onlyIn(institute, {"ins-multiple-teacher", "multipleTeacherName_JKS", "SubjectModeratorPage", {query("subId")}, C}),
        {"user-class-data-export", "classDataExportName_User", "ExcelProccessDataExportPage", {as("unitId", path("cId")), fixed("kind", "Class")}, C},
    };
    return tagged(routeOf(table, variant), "class-room");
}

}  // namespace vantel
