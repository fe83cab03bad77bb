// The issue pages of a certificate moderator.

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

std::vector<RouteDef> CertificateModeratorRoutes::routes()
{
    const std::vector<RouteRow> table{
        {"/one-certi-issued-tab/:id/:mod", "", "LcTcCertificatePage", {path("id"), path("mod")}},
        {"one-certi-issued-leaving", "oneCertiIssuedLeavingName", "AssignLeavingPage", {query("type"), queryOpt("cardId"), queryOpt("studentId"), queryOpt("nonExistingSId"), checkPath("id")}, "/one-certi-issued-tab/:id/:mod"},
        {"one-certi-issued-dynamic-leaving", "oneCertiIssuedDynamicLeavingName", "DynamicLeavingFormPage",
         {query("type"), queryOr("flow", "Other"), query("dataParsingFlow"), query("dataDuplicateFlow"), queryOpt("cardId"), queryOpt("studentId"), queryOpt("tcNumber"), queryOpt("certificateId"), checkPath("id")},
         "/one-certi-issued-tab/:id/:mod"},
        {"/one-certi-other-certificate/:id/:mod", "", "OtherCertificatePage", {path("id"), path("mod")}},
        {"one-assign-other-certi", "oneCertiAssignOtherCertiName", "AssignOtherCertificatePage", {query("certiType"), query("isExist"), queryOpt("cardId"), queryOpt("studentId"), checkPath("id")}, "/one-certi-other-certificate/:id/:mod"},
    };
    return tagged(routesOf(table), "certificate-moderator");
}

}  // namespace vantel
