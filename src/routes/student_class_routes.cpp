// A student's own class.

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

RouteDef StudentClassRoutes::route()
{
    const Cell home = "studentClassName";
    const std::vector<RouteRow> table{
        {"/student-class/:id/:cId", home, "StudentClassPage", {path("cId"), path("id")}},
        {"/student-class-attendance", "studentClassAttendanceName", "SClassAttendacePage", {path("id"), path("cId")}, home},
        {"/student-class-timetable", "studentClassTimeTableName", "SClassTimetablePage", {path("id"), checkPath("cId")}, home},
        {"/student-class-mate", "studentClassClassmateName", "SClassClassmatePage", {path("id"), checkPath("cId")}, home},
        {"/student-class-fees-data", "studentClassFeesDataName", "SClassFeesDataPage", {path("id"), checkPath("cId")}, home},
        {"/student-class-assignment", "studentClassAssigmentName", "SClassAssigmentPage", {path("id"), path("cId")}, home},
        {"/student-class-assignment-detail", "studentClassAssigmentDetailName", "SClassAssigmentDetailPage", {query("aId"), query("sName"), checkPath("id"), checkPath("cId")}, "studentClassAssigmentName"},
        {"/student-class-library", "studentLibraryName", "SClassLibraryPage", {query("lId"), path("id"), path("cId")}, home},
        {"/student-library-all-books", "studentLibraryAllBooksName", "LibraryStudentAllBooksPage", {query("lId"), checkPath("id")}, "studentLibraryName"},
        {"/student-library-borrowed", "studentLibraryBorrowedBookName", "LibraryStudentBorrowPage", {path("id"), query("lId")}, "studentLibraryName"},
        {"/student-library-history", "studentLibraryHistoryName", "LibraryStudentHistoryPage", {path("id"), query("lId")}, "studentLibraryName"},
        {"/student-library-in-out-history", "studentLibraryInOutHistoryName", "LibararyStudentInOutPage", {path("id"), checkQuery("lId")}, "studentLibraryName"},
        {"/student-class-intership", "studentIntershipName", "StudentInternshipPage", {query("gId"), path("id"), checkPath("cId")}, home},
        {"/student-class-academic-teaching", "studentClassAcademicTeachingName", "SClassAcademicTeachingPage", {path("cId"), path("id")}, home},
        {"/student-class-academic-detail", "studentClassAcademicTeachingDetailName", "SClassAcademicTeachingDetailPage", {query("subId"), query("subName"), path("id"), path("cId")}, "studentClassAcademicTeachingName"},
        {"/student-class-academic-plan", "studentClassAcademicPlanName", "SubjectAcademicTeachingPlanPage", {query("subId"), checkPath("cId")}, "studentClassAcademicTeachingDetailName"},
        {"/student-class-mcq", "studentClassMCQName", "SClassMCQPage", {path("cId"), path("id")}, home},
        {"/student-mcq-start", "studentClassMCQStartName", "SClassMCQStartPage", {query("tId"), checkPath("id"), checkPath("cId")}, "studentClassMCQName"},
        {"/student-class-exam", "studentClassExamName", "SClassExamPage", {path("cId"), path("id")}, home},
        {"/student-exam-details", "studentClassExamDetailName", "SClassExamDetailPage", {path("cId"), path("id"), query("eId"), query("eName")}, "studentClassExamName"},
        {"/student-class-e-resources", "studentClassEResourcesName", "StudentClassEResourcesPage", {path("id"), path("cId"), queryOr("cMId")}, home},
        {"/student-class-e-resources-subject", "studentClassEResourcesSubjectName", "StudentClassEResourceSubjectPage", {queryOr("subMId"), queryOr("subName")}, "studentClassEResourcesName"},
        {"/student-id-card", "studentClassIdCardName", "SClassIdCardPage", {path("id"), checkPath("cId")}, home},
        {"/student-class-academic-calendar", "studentClassAcademicCalendarName", "AcademicCalendarPage", {fixed("viewer", "Student")}, home},
    };
    return tagged(routeOf(table), "student-class");
}

}  // namespace vantel
