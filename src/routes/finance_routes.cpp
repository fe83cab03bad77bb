#include "routes/finance_routes.h"

#include "routes/route_kit.h"

namespace vantel {

using namespace rows;
using V = ViewAsStudentProfile;

RouteDef FinanceRoutes::route(const QString& mode)
{
    const Cell F{"Finance_User", "Finance_JKS"};
    const std::vector<RouteRow> table{
        {{"/finance/:fId", "/ins-finance-unit"}, F, {"FinancePage", "FinanceUnitPage"}, {only(member, path("fId"))}},
        {{"user-finance-allStudents", "ins-fi-all-students/:fId"}, {"FinanceAllStudent_User", "FinanceAllStudent_JKS"}, "AllFinanceStudentPage", {path("fId")}, F},
        {{"/user-finance-student-profile", "/ins-finance-student-profile"}, {"financeStudentProfile_User", "financeStudentProfile_JKS"}, "StudentProfilePage", {query("sId"), fixed("viewAs", V::financeAllStudent), fixed("dialog", false)}, {"FinanceAllStudent_User", "FinanceAllStudent_JKS"}},
        {{"user-fi-get-all-banks", "ins-fi-get-all-banks/:fId"}, {"FinanceGetAllBanks_User", "FinanceGetAllBanks_JKS"}, "GetAllBankAcountPage", {path("fId")}, F},
        {{"user-fi-bank-details", "ins-fi-bank-details"}, {"FinanceBankDetails_User", "FinanceBankDetails_JKS"}, "BankFianceDetailPage", {query("bId"), path("fId"), query("insId"), checkQuery("flow")}, {"FinanceGetAllBanks_User", "FinanceGetAllBanks_JKS"}},
        {{"user-fi-add-bank", "ins-fi-add-bank"}, {"FinanceAddBank_User", "FinanceAddBank_JKS"}, "AddFinanceBankPage", {path("fId"), query("insId"), extraOpt<AllBankaccount>("account")}, {"FinanceGetAllBanks_User", "FinanceGetAllBanks_JKS"}},
        {{"user-fi-pending-fees", "ins-fi-pending-fees/:fId"}, {"FinancePendingFees_User", "FinancePendingFees_JKS"}, "FinancePendingPage", {path("fId")}, F},
        {{"user-fi-admission-pending-fees", "ins-fi-admission-pending-fees/:fId"}, {"FinanceAdmissionPendingFees_User", "FinanceAdmissionPendingFees_JKS"}, "FinanceAdmissionPendingFeesPage", {path("fId")}, F},
        {{"user-fi-admission-student-profile", "ins-fi-admission-student-profile"}, {"FinanceAdmissionStudentProfile_User", "FinanceAdmissionStudentProfile_JKS"}, "StudentProfilePage", {query("sId"), fixed("viewAs", V::admissionFees), fixed("dialog", false)}, {"FinanceAdmissionPendingFees_User", "FinanceAdmissionPendingFees_JKS"}},
        {{"user-fi-pending-fees-statistics", "ins-fi-pending-fees-statistics/:fId"}, {"financePendingFeesStatisticsName_User", "financePendingFeesStatisticsName_JKS"}, "PendingFeesStatisticsPage", {path("fId"), query("insId"), checkQuery("aId")}, {"FinanceAdmissionPendingFees_User", "FinanceAdmissionPendingFees_JKS"}},
        {{"user-fi-excess-refund-rees", "ins-fi-excess-refund-rees/:fId"}, {"FinanceExcessRefundFees_User", "FinanceExcessRefundFees_JKS"}, "FExceesRefundFeesPage", {path("fId")}, F},
        {{"user-excess-student-profile", "ins-excess-student-profile"}, {"financeExccessRefundStudentProfileName_User", "financeExccessRefundStudentProfileName_JKS"}, "StudentProfilePage", {query("sId"), fixed("viewAs", V::admissionFees), fixed("dialog", false)}, {"FinanceExcessRefundFees_User", "FinanceExcessRefundFees_JKS"}},
        {{"user-fi-deposit", "ins-fi-deposit/:fId"}, {"FinanceDeposit_User", "FinanceDeposit_JKS"}, "FinanceDepositePage", {path("fId")}, F},
        {{"user-fi-income", "ins-fi-income/:fId"}, {"FinanceIncome_User", "FinanceIncome_JKS"}, "FinanceIncomePage", {path("fId")}, F},
        {{"user-fi-income-detail", "ins-fi-income-detail"}, {"FinanceIncomeDetail_User", "FinanceIncomeDetail_JKS"}, "IncomeDetailPage", {extra<AllIncome>("income")}, {"FinanceIncome_User", "FinanceIncome_JKS"}},
        {{"user-fi-expense", "ins-fi-expense/:fId"}, {"FinanceExpense_User", "FinanceExpense_JKS"}, "FinanceExpensePage", {path("fId")}, F},
        {{"user-fi-expense-detail", "ins-fi-expense-detail"}, {"FinanceExpenseDetail_User", "FinanceExpenseDetail_JKS"}, "ExpenseDetailPage", {extra<AllExpense>("expense")}, {"FinanceExpense_User", "FinanceExpense_JKS"}},
        {{"user-fi-shollership", "ins-fi-shollership/:fId"}, {"FinanceShollership_User", "FinanceShollership_JKS"}, "FinanceShollershipPage", {path("fId")}, F},
        {{"user-fi-department-fund-class", "ins-fi-department-fund-class"}, {"FinanceDepartmentFundClass_User", "FinanceDepartmentFundClass_JKS"}, "FundsDepartmentClassPage", {query("dId"), query("dName")}, {"FinanceShollership_User", "FinanceShollership_JKS"}},
        {{"user-fi-shollership-student-profile", "ins-fi-shollership-student-profile"}, {"FinanceSchollershipStudentProfile_User", "FinanceSchollershipStudentProfile_JKS"}, "StudentProfilePage", {query("sId"), queryAs("viewAs", viewAsStudentFromQuery), fixed("dialog", false)}, {"FinanceShollership_User", "FinanceShollership_JKS"}},
        {{"user-fi-exempted", "ins-fi-exempted/:fId"}, {"FinanceExempted_User", "FinanceExempted_JKS"}, "FinanceExceptedPage", {path("fId"), checkQuery("expt")}, F},
        {{"user-fi-trasaction-history", "ins-fi-trasaction-history/:fId"}, {"FinanceTrasactionHistory_User", "FinanceTrasactionHistory_JKS"}, "TransactionHistoryPage", {path("fId")}, F},
        {{"user-fi-data-export", "ins-fi-data-export/:fId"}, {"FinanceDataExport_User", "FinanceDataExport_JKS"}, "FinanceDataExportPage", {path("fId")}, F},
        {{"user-fi-moderator", "ins-fi-moderator/:fId"}, {"FinanceModerator_User", "FinanceModerator_JKS"}, "FiananceModetorPage", {path("fId"), query("insId")}, F},
        {{"user-fi-fees-master", "ins-fi-fees-master/:fId"}, {"financeFeesMasterName_User", "financeFeesMasterName_JKS"}, "FinanceFeeMasterPage", {path("fId")}, F},
        {{"user-fi-internal-fees", "ins-fi-internal-fees/:fId"}, {"FinanceInternalFees_User", "FinanceInternalFees_JKS"}, "FinanceAddInternalFeePage", {path("fId"), query("insId")}, F},
        {{"user-fi-internal-fees-detail", "ins-fi-internal-fees-detail"}, {"FinanceInternalFeesDetail_User", "FinanceInternalFeesDetail_JKS"}, "FinanceInternalFeeDetailPage", {query("feeName"), checkPath("fId"), checkQuery("feesId"), checkQuery("insId")}, {"FinanceInternalFees_User", "FinanceInternalFees_JKS"}},
        {{"user-fi-depart-all-batch", "ins-fi-depart-all-batch/:fId"}, {"FinanceDepartAllBatch_User", "FinanceDepartAllBatch_JKS"}, "FinanceDepartAllBatchPage", {path("fId"), query("insId"), query("dId"), query("dName"), query("flow")}, F},
        {{"user-fi-depart-all-class", "ins-fi-depart-all-class"}, {"FinanceDepartAllClassMaster_User", "FinanceDepartAllClassMaster_JKS"}, "FinanceDepartAllClassMasterPage", {path("fId"), query("insId"), query("dId"), query("dName"), query("batchId"), query("batchName"), query("flow")}, {"FinanceDepartAllBatch_User", "FinanceDepartAllBatch_JKS"}},
        {{"user-fi-all-fee-stucture", "ins-fi-all-fee-stucture"}, {"FinanceAllFeeStucture_User", "FinanceAllFeeStucture_JKS"}, "FinanceAllFeeStucturePage", {path("fId"), query("insId"), query("dId"), query("dName"), query("batchId"), query("batchName"), query("classId"), query("className"), query("flow")}, {"FinanceDepartAllClassMaster_User", "FinanceDepartAllClassMaster_JKS"}},
        {{"user-f-bulk-fee-structure", "ins-f-bulk-fee-structure"}, {"financeBulkFeeStuctureName_User", "financeBulkFeeStuctureName_JKS"}, "FinanceBulkFeeStucture", {path("fId"), query("dId"), query("batchId"), query("classId"), checkQuery("insId"), checkQuery("dName"), checkQuery("batchName"), checkQuery("className"), checkQuery("flow")}, {"FinanceAllFeeStucture_User", "FinanceAllFeeStucture_JKS"}},
        {{"user-f-bulk-fee-structure-bank-linking", "ins-f-bulk-fee-structure-bank-linking"}, {"financeBulkFeeStuctureBankLinkingName_User", "financeBulkFeeStuctureBankLinkingName_JKS"}, "FinanceBulkFeeStuctureBankLinking", {path("fId"), query("dId"), query("batchId"), query("classId"), checkQuery("insId"), checkQuery("dName"), checkQuery("batchName"), checkQuery("className"), checkQuery("flow")}, {"FinanceAllFeeStucture_User", "FinanceAllFeeStucture_JKS"}},
        {{"user-fi-fixed-fee-head", "ins-fi-fixed-fee-head"}, {"financeFixedFeeHeadName_User", "financeFixedFeeHeadName_JKS"}, "FinanceFixedFeeHeadPage", {query("dName"), query("batchId"), query("batchName"), query("cId"), query("cName"), checkPath("fId"), checkQuery("insId"), checkQuery("dId"), checkQuery("flow")}, {"FinanceDepartAllClassMaster_User", "FinanceDepartAllClassMaster_JKS"}},
        {{"user-fi-fee-statistics", "ins-fi-fee-statistics/:fId"}, {"FinanceFeeStatistics_User", "FinanceFeeStatistics_JKS"}, "FinanceFeeStatisticsPage", {path("fId")}, F},
        {{"user-settings", "ins-settings/:fId"}, {"financeSettingsName_User", "financeSettingsName_JKS"}, "FinanceSettingPage", {path("fId"), query("insId")}, F},
        {{"user-daybook", "ins-daybook/:fId"}, {"financeDaybookName_User", "financeDaybookName_JKS"}, "FDaybookPage", {path("fId")}, F},
        {{"user-miscellaneous", "ins-miscellaneous/:fId"}, {"financeMiscellaneousName_User", "financeMiscellaneousName_JKS"}, "MiscellaneousFeesPage", {path("fId")}, F},
        {{"user-one-mis-fee", "ins-one-mis-fee"}, {"financeOneMisFeeName_User", "financeOneMisFeeName_JKS"}, "OneMisOtherFeesPage", {path("fId"), query("feeId")}, {"financeMiscellaneousName_User", "financeMiscellaneousName_JKS"}},
        {{"user-mis-req-student", "ins-mis-req-student"}, {"financeMisReqStudentName_User", "financeMisReqStudentName_JKS"}, "StudentProfilePage", {query("sId"), fixed("viewAs", V::misFeeRequest), fixed("dialog", false)}, {"financeOneMisFeeName_User", "financeOneMisFeeName_JKS"}},
        {{"user-detail-mis-fee", "ins-detail-mis-fee"}, {"financeDetailMisFeeName_User", "financeDetailMisFeeName_JKS"}, "NewMisReceiptPage", {path("fId"), query("feeId"), query("flow")}, {"financeOneMisFeeName_User", "financeOneMisFeeName_JKS"}},
        {{"user-new-mis-fee", "ins-new-mis-fee"}, {"financeNewMisFeeName_User", "financeNewMisFeeName_JKS"}, "NewMisReceiptPage", {path("fId"), query("feeId"), query("flow")}, {"financeMiscellaneousName_User", "financeMiscellaneousName_JKS"}},
        {{"user-tally", "ins-tally/:fId"}, {"financeTallyName_User", "financeTallyName_JKS"}, "FinanceTallyPage", {path("fId")}, F},
        {{"user-f-hostel-batch", "ins-f-hostel-batch/:fId"}, {"financeHostelBatchName_User", "financeHostelBatchName_JKS"}, "FinanceHostelBatchPage", {path("fId"), query("hId"), query("unitId"), query("unitName")}, F},
        {{"user-f-hostel-standard", "ins-f-hostel-standard"}, {"financeHostelStandardName_User", "financeHostelStandardName_JKS"}, "FinanceHostelStandardPage", {path("fId"), query("hId"), query("unitId"), query("unitName"), query("batchId"), query("batchName")}, {"financeHostelBatchName_User", "financeHostelBatchName_JKS"}},
        {{"user-f-hostel-fee-stucture", "ins-f-hostel-fee-stucture"}, {"financeHostelFeeStuctureName_User", "financeHostelFeeStuctureName_JKS"}, "FinanceHostelFeeStucturePage", {path("fId"), query("hId"), query("unitId"), query("unitName"), query("batchId"), query("batchName"), query("stanId"), query("stanName")}, {"financeHostelStandardName_User", "financeHostelStandardName_JKS"}},
        {{"user-f-clearance", "ins-f-clearance/:fId"}, {"financeClearanceName_User", "financeClearanceName_JKS"}, "InsClearencePage", {fixed("kind", "account_clearance")}, F},
        {{"user-f-fee-collect-req", "ins-f-fee-collect-req/:fId"}, {"financeFeeCollectReqName_User", "financeFeeCollectReqName_JKS"}, "FinanceFeeCollectReqPage", {path("fId")}, F},
        {{"user-f-data-status", "user-f-data-status/:fId"}, "financeDataStatusName_User", "ExcelProccessDataExportPage", {as("unitId", path("fId")), fixed("kind", "Finance")}, F},
    };
    return tagged(routeOf(table, variantFor(mode, "User", member, institute)), "finance");
}

}  // namespace vantel
