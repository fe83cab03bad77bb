// The library unit.

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

RouteDef LibraryRoutes::route(const QString& mode)
{
    const Cell L{"Librarian_User", "Librarian_JKS"};
    const std::vector<RouteRow> table{
        {{"/librarian/:lId", "/ins-library-unit"}, L, {"LibrarianPage", "LibraryUnitPage"}, {only(member, path("lId"))}},
        {{"user-l-all-books", "ins-all-books/:lId"}, {"LibrarianAllBooks_User", "LibrarianAllBooks_JKS"}, "LibraryAllBooksPage", {path("lId")}, L},
        {{"user-l-add-book", "ins-l-add-book"}, {"librarianAddBookName_User", "librarianAddBookName_JKS"}, "LibraryAddBookPage", {path("lId"), extraOpt<BookDetail>("book")}, {"LibrarianAllBooks_User", "LibrarianAllBooks_JKS"}},
        {{"user-l-book-detail", "ins-book-detail/:lId"}, {"LibraryBookDetails_User", "LibraryBookDetails_JKS"}, "LibraryBookDetailPage", {query("bookId")}, L},
        {{"user-l-issue-books", "ins-issue-books/:lId"}, {"LibrarianIssueBook_User", "LibrarianIssueBook_JKS"}, "LibraryIssueBookPage", {path("lId")}, L},
        {{"user-l-collection-logs", "ins-collection-logs/:lId"}, {"LibrarianCollectLogs_User", "LibrarianCollectLogs_JKS"}, "LibraryCollectionLogsPage", {path("lId")}, L},
        {{"user-l-fines", "ins-l-fines/:lId"}, {"LibrarianLibraryFines_User", "LibrarianLibraryFines_JKS"}, "LibraryFinesPage", {path("lId")}, L},
        {{"user-l-fines-raise", "ins-l-fines-raise"}, {"librariaFinesRaiseName_User", "librariaFinesRaiseName_JKS"}, "NewMisReceiptPage", {query("fId"), fixed("feeId", ""), fixed("flow", "Normal Other Fees")}, {"LibrarianLibraryFines_User", "LibrarianLibraryFines_JKS"}},
        {{"user-l-member", "ins-l-member/:lId"}, {"LibrarianMembers_User", "LibrarianMembers_JKS"}, "LibraryMemberPage", {path("lId")}, L},
        {{"user-l-one-member", "ins-l-one-member"}, {"librarianOneMemberName_User", "librarianOneMemberName_JKS"}, "LibraryStudentMemberPage", {path("lId"), query("sId")}, {"LibrarianMembers_User", "LibrarianMembers_JKS"}},
        {{"user-l-data-export", "ins-l-data-export/:lId"}, {"LibrarianDataExport_User", "LibrarianDataExport_JKS"}, "LibraryDataExportPage", {path("lId")}, L},
        {{"user-l-setting", "ins-l-setting/:lId"}, {"LibrarianLibrarySetting_User", "LibrarianLibrarySetting_JKS"}, "LibrarySettingPage", {path("lId")}, L},
        {{"user-libraryTime", "ins-libraryTime/:lId"}, {"LibrarianLibraryTime_User", "LibrarianLibraryTime_JKS"}, "LibraryTimePage", {path("lId")}, L},
        {{"user-l-moderator", "ins-l-moderator/:lId"}, {"LibrarianModerator_User", "LibrarianModerator_JKS"}, "LibraryModetorPage", {path("lId"), query("insId")}, L},
        {{"user-l-stock-take", "ins-l-stock-take/:lId"}, {"LibrarianStocktake_User", "LibrarianStocktake_JKS"}, "LibraryStockTakePage", {path("lId")}, L},
        {{"user-l-stock-detail", "ins-l-stock-detail"}, {"LibrarianStocktakeDetail_User", "LibrarianStocktakeDetail_JKS"}, "LibraryStockDetailPage", {path("lId"), query("stockId"), query("flow")}, {"LibrarianStocktake_User", "LibrarianStocktake_JKS"}},
        {{"user-l-site-info", "ins-l-site-info/:lId"}, {"librarianSiteInfoName_User", "librarianSiteInfoName_JKS"}, "LibrarySiteInfoPage", {path("lId")}, L},
        {{"user-library-id-card", "ins-library-id-card/:lId"}, {"librarianIdCardName_User", "librarianIdCardName_JKS"}, "IdCardPage", {query("insId"), query("idCard")}, L},
        {{"user-library-master", "ins-library-master/:lId"}, {"librarianMasterName_User", "librarianMasterName_JKS"}, "LibraryMastersPage", {path("lId")}, L},
        {{"user-library-clearance", "ins-library-clearance/:lId"}, {"librarianClearanceName_User", "librarianClearanceName_JKS"}, "InsClearencePage", {fixed("kind", "library_clearance")}, L},
        {{"user-library-staff-member", "user-library-staff-member/:lId"}, "librarianStaffMemberName", "LibraryStaffMemberPage", {path("lId")}, L},
        {"user-library-staff-profile", "librarianStaffProfileName", "LibraryStaffMemberDetailPage", {path("lId"), query("sId")}, "librarianStaffMemberName"},
        {"user-library-add-staff", "libraryAddStaffName", "AddStaffInInsPage", {query("flow"), query("location")}, "librarianStaffMemberName"},
        {{"user-library-periodical", "user-library-periodical/:lId"}, "librarianPeriodicalName", "LibraryPeriodicalsPage", {path("lId")}, L},
    };
    return tagged(routeOf(table, variantFor(mode, "User", member, institute)), "library");
}

}  // namespace vantel
