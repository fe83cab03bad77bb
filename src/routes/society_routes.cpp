#include "routes/society_routes.h"

#include "routes/route_kit.h"

namespace vantel {

using namespace rows;
using S = ViewAsStaffProfile;

namespace {
constexpr const char* kModule = "society";
}

QString SocietyModuleRoutes::name() const { return QString::fromLatin1(kModule); }

std::vector<RouteDef> SocietyModuleRoutes::routes() const { return {shell()}; }

RouteDef SocietyModuleRoutes::shell()
{
    RouteDef hub = AnchorModuleRoutes::branch();
    return tagged(statefulShell("SocietyTrustBoardPage",
                                {
                                    branchOf(plainRoute("/society", "SocietyName", "SocietyPanelPage")),
                                    branchOf(std::move(hub)),
                                    branchOf(plainRoute("/society-activity", "", "SocietyNotiActivityTab")),
                                    branchOf(plainRoute("/society-switch-account", "SocietySwitchAcount", "MEmptyPage")),
                                    branchOf(plainRoute("/society-setting", "SocietySetting", "MEmptyPage")),
                                    branchOf(plainRoute("/society-profile", "SocietyProfile", "MyOwnSocietyProfilePage")),
                                    branchOf(plainRoute("/logoout", "logooutName", "MEmptyPage")),
                                }),
                  kModule);
}

RouteDef AnchorModuleRoutes::branch()
{
    RouteDef procurement = InventoryModuleRoutes::route();
    RouteDef website = SocietySiteInfoModuleRoutes::route();
    const std::vector<RouteRow> institutes{
        {"/anchor-institute", "anchorInstituteName", "AnchorInstitutePage"},
        {"/cpc-institute-bank-account", "cpcInstituteBankAccountName", "CpcInstituteBankAccountPage", {query("insId")}, "anchorInstituteName"},
        {"/cpc-moderator-unit", "moderatorUnitName", "ModeratorUnitPage", {query("insId")}, "anchorInstituteName"},
    };
    const std::vector<RouteRow> staff{
        {"/anchor-ins-staff", "anchorInsStaffName", "AnchorInsStaffPage"},
        {"/anchor-ins-staff-profile/:sId", "anchorInsStaffProfileName", "StaffProfilePage", {path("sId"), fixed("viewAs", S::institute)}, "anchorInsStaffName"},
        {"/society-add-staff/:flow", "societyAddStaffName", "AddStaffInInsPage", {path("flow"), query("location")}, "anchorInsStaffName"},
        {"/society-ins-staff-profile/:sId", "anchorSocietyStaffProfile", "StaffProfilePage", {path("sId"), fixed("viewAs", S::societyStaff)}, "anchorInsStaffName"},
    };
    const std::vector<RouteRow> vendors{
        {"/anchor-vendor", "anchorVendorName", "AnchorVendor"},
        {"/add-vendors", "vendorAddVendorsName", "AddInventoryVendors", {extra<QStringList>("categories"), redirectWithoutExtra()}, "anchorVendorName"},
        {"/vendor-profile/:vId", "vendorProfileName", "VendorProfilePage", {path("vId"), fixed("readOnly", false)}, "anchorVendorName"},
    };
    const std::vector<RouteRow> storeMaster{
        {"/anchor-store-master", "anchorStoreMasterName", "AnchorStoreMaster"},
        {"/store-master-detail/:iSId", "storeMasterCateDetailName", "InventoryCategoryDetailPage", {query("catId"), checkPath("iSId")}, "anchorStoreMasterName"},
    };
    const std::vector<RouteRow> payments{
        {"/anchor-payment", "anchorPaymentName", "SocietyPaymentPage"},
        {"/payment-vendor-po", "paymentVendorPoName", "OneVendorPoPage", {query("mCId"), query("vId"), query("vName"), query("flow")}, "anchorPaymentName"},
    };
    const std::vector<RouteRow> budget{
        {"/anchor-budget-allocation", "anchorBudgetAllocationYearName", "SocietyBudgetAllocation"},
        {"/bg-allocated/:fYId", "budgetAllocationName", "BudgetAllocationPage", {path("fYId")}, "anchorBudgetAllocationYearName"},
    };
    const std::vector<RouteRow> settings{
        {"/anchor-settings", "anchorSettingsName", "SocietySetting"},
        {"/anchor-financial-year", "anchorFinancialYearName", "SocietyFinancialYear", {}, "anchorSettingsName"},
        {"/society-staff-form-setting", "societyStaffFormSettingName", "SocietyFormSettingPage", {}, "anchorSettingsName"},
        {"/vendors-form-setting", "vendorFormSettingName", "InventoryVendorFormSettingPage", {}, "anchorSettingsName"},
        {"/anchor-logs", "anchorLogsName", "SocietyLogsPage", {}, "anchorSettingsName"},
        {"/financial-year-holiday", "financialYearHolidayName", "SocietyFinancialYearHoliday", {query("fYId"), query("fYName")}, "anchorSettingsName"},
    };
    return tagged(statefulShell("AnchorBase",
                                {
                                    branchOf(routeOf(institutes)),
                                    branchOf(routeOf(staff)),
                                    branchOf(std::move(procurement)),
                                    branchOf(routeOf(vendors)),
                                    branchOf(routeOf(storeMaster)),
                                    branchOf(plainRoute("/anchor-admission", "anchorAdmissionName", "MEmptyPage")),
                                    branchOf(routeOf(payments)),
                                    branchOf(plainRoute("/anchor-moderator", "anchorModeratorName", "SocietyModeratorPage")),
                                    branchOf(std::move(website)),
                                    branchOf(routeOf(budget)),
                                    branchOf(routeOf(settings)),
                                }),
                  kModule);
}

RouteDef InventoryModuleRoutes::route()
{
    const std::vector<RouteRow> table{
        {"/anchor-inventory-supply-chain", "anchorInventorySupplyChain", "ProcurementCycle"},
        {"/cpc-request-page/:id", "cpcRequestPageName", "CpcRequestPage", {path("id"), query("mcId"), query("mName"), query("myYear"), query("flow")}, "anchorInventorySupplyChain"},
        {"/requisitions-detail", "inventoryRequisitionsDetailName", "InventoryRequisitionsPage", {query("insId"), query("insName"), path("id"), query("mcId"), query("mName"), query("flow"), query("status"), checkQuery("myYear")}, "cpcRequestPageName"},
        {"/requisitions-finalise", "cpcRequisitionsFinaliseName", "InventoryFinaliseTabPage", {path("id"), query("mcId"), query("cId"), query("cName"), query("flow"), checkQuery("mName"), checkQuery("myYear")}, "cpcRequestPageName"},
        {"/vendor-quotation/:id", "inventoryVendorName", "InventoryVendorQuotationVendors", {query("mcId"), path("id"), query("cateId")}, "anchorInventorySupplyChain"},
        {"/ven-quo-detail", "inventoryVendorQuotationDetailName", "InventoryVendorQuotationPage", {query("mcId"), query("vId"), checkPath("id"), checkQuery("cateId")}, "inventoryVendorName"},
        {"/finalisation-proposed-po", "finalisationProposedPoName", "FinalisationProposedPo", {query("mcId"), query("insId"), query("vId"), query("vName")}, "anchorInventorySupplyChain"},
    };
    return tagged(routeOf(table), kModule);
}

}  // namespace vantel
