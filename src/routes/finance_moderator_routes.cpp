// The pages of a finance moderator designation.

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;
using V = ViewAsStudentProfile;

std::vector<RouteDef> FinanceModeratorRoutes::routes()
{
    const std::vector<RouteRow> table{
        {"/fmod-trans-history/:id/:fId", "", "TransactionHistoryPage", {path("fId")}},
        {"/fmod-bank/:id/:fId", "", "GetAllBankAcountPage", {path("fId"), path("id")}},
        {"/fmod-bank-detail", "financeModBankDetailsName", "BankFianceDetailPage", {query("bId"), path("fId"), query("insId"), checkQuery("flow")}, "/fmod-bank/:id/:fId"},
        {"/fmod-data-export/:id/:fId", "", "FinanceDataExportPage", {path("fId")}},
        {"/fmod-daybook/:id/:fId", "", "FDaybookPage", {path("fId")}},
        {"/fmod-deposit/:id/:fId", "", "FinanceDepositePage", {path("fId")}},
        {"/fmod-shollership/:id/:fId", "", "FinanceShollershipPage", {path("fId"), path("id")}},
        {"/shollership-student-profile", "financeModSchollershipStudentProfileName", "StudentProfilePage", {query("sId"), queryAs("viewAs", viewAsStudentOfFinanceModerator), fixed("dialog", false)}, "/fmod-shollership/:id/:fId"},
        {"/excess-refund/:id/:fId", "", "FExceesRefundFeesPage", {path("fId"), path("id")}},
        {"/excess-refund-student-profile", "financeModExccessRefundStudentProfileName", "StudentProfilePage", {query("sId"), fixed("viewAs", V::admissionFees), fixed("dialog", false)}, "/excess-refund/:id/:fId"},
        {"/quick-collect/:id/:fId", "", "NewMisReceiptPage", {path("fId"), fixed("feeId", ""), fixed("flow", "Normal Other Fees")}},
        {"/admission-fees/:id/:fId", "", "FinanceAdmissionPendingFeesPage", {path("fId"), path("id")}},
        {"/adfess-student-profile", "financeModAdmissionStudentProfileName", "StudentProfilePage", {query("sId"), fixed("viewAs", V::admissionFees), fixed("dialog", false)}, "/admission-fees/:id/:fId"},
        {"/adfess-fees-stats", "financeModPendingFeesStatisticsName", "PendingFeesStatisticsPage", {path("fId"), query("insId"), checkQuery("aId")}, "/admission-fees/:id/:fId"},
        {"/fmod-miscellaneous/:id/:fId", "", "MiscellaneousFeesPage", {path("fId"), path("id")}},
        {"/fmod-one-mis-fee", "financeModOneMisFeeName", "OneMisOtherFeesPage", {path("fId"), query("feeId"), path("id")}, "/fmod-miscellaneous/:id/:fId"},
        {"/fmod-detail-mis-fee", "financeModDetailMisFeeName", "NewMisReceiptPage", {path("fId"), query("feeId"), query("flow")}, "financeModOneMisFeeName"},
        {"/fmod-new-mis-student-profile", "financeModMisReqStudentName", "StudentProfilePage", {query("sId"), fixed("viewAs", V::misFeeRequest), fixed("dialog", false)}, "financeModOneMisFeeName"},
        {"/fmod-new-mis-fee", "financeModNewMisFeeName", "NewMisReceiptPage", {path("fId"), query("feeId"), query("flow")}, "/fmod-miscellaneous/:id/:fId"},
        {"/fmod-clearance/:id/:fId", "", "InsClearencePage", {fixed("kind", "account_clearance")}},
        {"/fmod-fee-collect-req/:id/:fId", "", "FinanceFeeCollectReqPage", {path("fId")}},
    };
    return tagged(routesOf(table), "finance-moderator");
}

}  // namespace vantel
