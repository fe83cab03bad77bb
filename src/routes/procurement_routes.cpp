// The procurement pages a member reaches from the member dashboard: a trust
// moderator's and the vendor's.

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

namespace {
constexpr const char* kModule = "procurement";
}

std::vector<RouteDef> SocietyModeratorRoutes::routes()
{
    const std::vector<RouteRow> table{
        {"/u-society-master-tab/:modId/:id", "", "UserSocietyMastetTabPage", {path("id"), path("modId")}},
        {"/u-society-master-detail", "userSocietyMasterDetailName", "InventoryCategoryDetailPage", {query("catId"), checkQuery("iSId")}, "/u-society-master-tab/:modId/:id"},
        {"/u-society-vendor-tab/:modId/:id", "", "UserSocietyVendorTabPage", {path("id"), path("modId")}},
        {"/u-society-vendor-detail", "userSocietyVendorDetailName", "VendorProfilePage", {query("vId"), fixed("readOnly", false)}, "/u-society-vendor-tab/:modId/:id"},
        {"/user-requisition/:modId/:id", "", "UserSocietyRequisitionPage", {path("id"), path("modId")}},
        {"/u-inv-req", "userRequisitionsName", "InvenotoryInsListTab", {path("id"), query("mcId"), query("mName"), path("modId")}, "/user-requisition/:modId/:id"},
        {"/u-inv-req-detail", "userRequisitionsDetailName", "InventoryRequisitionsPage", {query("insId"), query("insName"), path("id"), query("mcId"), query("mName"), query("flow"), query("status"), checkPath("modId"), checkQuery("myYear")}, "userRequisitionsName"},
        {"/u-inv-finalisation", "userRequisitionsFinaliseName", "InventoryFinaliseTabPage", {path("id"), query("mcId"), query("cId"), query("cName"), query("flow"), checkPath("modId"), checkQuery("myYear"), checkQuery("mName")}, "userRequisitionsName"},
        {"/u-society-vendor-quotation/:modId/:id", "", "UserSocietyVendorQuotationPage", {path("id"), path("modId")}},
        {"/secretary-vendor-category", "societyModVendorQuotationName", "CategortVendorQuotationTab", {query("mcId"), path("id"), path("modId")}, "/u-society-vendor-quotation/:modId/:id"},
        {"/secretary-all-vendor", "societyModVendorName", "InventoryVendorQuotationVendors", {query("mcId"), path("id"), query("cateId"), path("modId")}, "societyModVendorQuotationName"},
        {"/secretary-vendor-detail", "soieyModeoruoaioDtlNme", "InventoryVendorQuotationPage", {query("mcId"), query("vId"), checkPath("id"), checkPath("modId"), checkQuery("cateId")}, "societyModVendorName"},
        {"/u-society-finalisation/:modId/:id", "", "UserSocietyFinalisationPage", {path("id"), path("modId")}},
        {"/mod-finalisation-category", "societyModFinalisationName", "FinaliseCategortQuotationTab", {query("mcId"), pathOpt("id"), checkPath("modId")}, "/u-society-finalisation/:modId/:id"},
        {"/u-society-po-delivery/:modId/:id", "", "UserSocietyPODeliveryPage", {path("id"), path("modId")}},
        {"/u-po-delivery-detail", "societyModPoDeliveryDetailName", "InvenotoryPOListPage", {query("mcId"), fixed("text2", ""), fixed("text3", "")}, "/u-society-po-delivery/:modId/:id"},
        {"/requisition-staff/:id", "", "ModRequisitionPoDeliveryPage", {checkPath("id")}},
        {"/u-society-principal-authority/:id", "", "UserSocietyPrincipleAuthorityPage"},
        {"/u-society-payment/:modId/:id", "", "UserSocietyPaymentTabPage", {path("id"), path("modId")}},
        {"/u-society-payment-vendor-po", "userSocietyPaymentVendorPoName", "OneVendorPoPage", {query("mCId"), query("vId"), query("vName"), query("flow")}, "/u-society-payment/:modId/:id"},
    };
    return tagged(routesOf(table), kModule);
}

std::vector<RouteDef> VendorRoutes::routes()
{
    const std::vector<RouteRow> table{
        {"/user-vendor", "userVendorName", "UserVendorPage"},
        {"/vendor-po-list", "vendorPoName", "VendorPOPage", {query("insId"), query("insName")}, "userVendorName"},
    };
    return tagged(routesOf(table), kModule);
}

}  // namespace vantel
