// The pages of a library moderator designation.

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

std::vector<RouteDef> LibraryModeratorRoutes::routes()
{
    const std::vector<RouteRow> table{
        {"/library-mod-all-books/:id/:lId", "", "LibraryAllBooksPage", {path("lId"), path("id")}},
        {"/library-mod-add", "libraryModAllBooksName", "LibraryAddBookPage", {path("lId"), extraOpt<BookDetail>("book")}, "/library-mod-all-books/:id/:lId"},
        {"/library-mod-issued-books/:id/:lId", "", "LibraryIssueBookPage", {path("lId")}},
        {"/library-mod-collection-logs/:id/:lId", "", "LibraryCollectionLogsPage", {path("lId")}},
        {"/library-mod-fines/:id/:lId", "", "LibraryFinesPage", {path("lId"), pathOpt("id")}},
        {"/library-mod-fines-raise", "libraryModFinesRaiseName", "NewMisReceiptPage", {query("fId"), fixed("feeId", ""), fixed("flow", "Normal Other Fees")}, "/library-mod-fines/:id/:lId"},
        {"/library-mod-members/:id/:lId", "", "LibraryMemberPage", {path("lId")}},
        {"/library-mod-one-member", "libraryModOneMemberName", "LibraryStudentMemberPage", {path("lId"), query("sId")}, "/library-mod-members/:id/:lId"},
        {"/library-mod-data-export/:id/:lId", "", "LibraryDataExportPage", {path("lId")}},
    };
    return tagged(routesOf(table), "library-moderator");
}

}  // namespace vantel
