// A staff member's own office: guide work, library, letters, activities.

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

namespace {
constexpr const char* kModule = "staff-office";
}

RouteDef StaffGuideRoutes::route()
{
    const std::vector<RouteRow> table{
        {"/staff-guide/:sId", "staffGuideName", "StaffGuidePage", {path("sId")}},
        {"/gs-mi-students", "gsInternshipStudentName", "GSInternshipStudentsPage", {query("gId"), path("sId"), query("dId"), query("getId")}, "staffGuideName"},
        {"/gs-mi-mentees", "gsMentorMenteesName", "GSMentorInternshipMenteesPage", {query("gId"), path("sId"), query("getId"), query("dId")}, "staffGuideName"},
        {"/gs-mi-query", "gsMentrInterQueyName", "GSMentorInternshipQuearyPage", {query("gId"), path("sId"), fixed("framed", false)}, "staffGuideName"},
        {"/gs-mi-meeting", "gsMentrnenhpMetigsName", "GuideMeetingPage", {query("gId"), fixed("meetingKind", true), fixed("framed", false), checkPath("sId")}, "staffGuideName"},
        {"/gs-mi-export", "gsMentorInternshipDataExportName", "ExcelProccessDataExportPage", {as("unitId", query("gId")), fixed("kind", "Guide")}, "staffGuideName"},
        {"/gs-ps-students", "gsProjectSeminarStudentsName", "GSProjectSeminarStudetnsPage", {query("gId"), path("sId"), query("getId"), query("dId")}, "staffGuideName"},
        {"/guide-meetings", "staffGuideMeetingsName", "GuideMeetingPage", {query("gId"), fixed("meetingKind", false), fixed("framed", false), checkPath("sId")}, "staffGuideName"},
        {"/gs-ps-project-assesment", "gsProjectSeminarProjectAssesmentName", "GSProjectSeminarProjectAssesmentPage", {path("sId"), query("gId"), query("eId"), fixed("flag", false)}, "staffGuideName"},
        {"/gs-ps-pa-detail", "gsProjectSeminarProjectAssesmentDetailName", "ProjectSeminarEvalDetailPage", {query("gId"), query("iETId"), query("iEName"), checkPath("sId"), checkQuery("eId")}, "gsProjectSeminarProjectAssesmentName"},
    };
    return tagged(routeOf(table), kModule);
}

RouteDef StaffLibraryRoutes::route()
{
    const std::vector<RouteRow> table{
        {"/staff-library/:sId/:lId", "staffLibraryName", "StaffLibraryPage", {path("lId"), path("sId")}},
        {"staff-library-all-books", "staffLibraryAllBookName", "StaffAllBooksPage", {path("lId"), path("sId")}, "staffLibraryName"},
        {"staff-book-details", "staffBookDetailsName", "LibraryBookDetailPage", {query("bookId")}, "staffLibraryAllBookName"},
        {"staff-book-borrowed", "staffBookBorrowedName", "StaffBorrowBookPage", {path("lId"), path("sId")}, "staffLibraryName"},
        {"staff-book-history", "staffBookHistoryName", "StaffHistoryBookPage", {path("lId"), path("sId")}, "staffLibraryName"},
    };
    return tagged(routeOf(table), kModule);
}

RouteDef StaffInwardOutwardRoutes::route()
{
    const std::vector<RouteRow> table{
        {"/inward-outward/:id/:insId", "inwardOutwardName", "InwardOutwardPage", {path("id"), path("insId")}},
        {"ward-publisher", "wardPublisherName", "WardPublishedPage", {path("insId"), checkPath("id")}, "inwardOutwardName"},
        {"ward-outward", "wardOutwardName", "WardOutwardPage", {path("id"), path("insId")}, "inwardOutwardName"},
        {"ward-inward", "wardRnwardName", "WardInwardPage", {path("id"), path("insId")}, "inwardOutwardName"},
        {"ward-receive-request", "wardReceiveRequestName", "WardReceiveRequestPage", {path("id"), checkPath("insId")}, "inwardOutwardName"},
        {"ward-send-request", "wardSendRequestName", "WardSendRequestPage", {path("id"), checkPath("insId")}, "inwardOutwardName"},
    };
    return tagged(routeOf(table), kModule);
}

RouteDef StaffActivityProjRoutes::route()
{
    const std::vector<RouteRow> table{
        {"/staff-activity-proj/:id/:insId", "StaffActivityProj", "StaffAcivityProjPage", {path("id"), path("insId")}},
        {"ac-detail/:aId", "StaffActivityDetail", "StaffActivityDetailPage", {path("id"), path("aId"), query("name")}, "StaffActivityProj"},
    };
    return tagged(routeOf(table), kModule);
}

}  // namespace vantel
