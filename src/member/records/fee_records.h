#pragma once

// The smaller fee records beside the fee card: the body of an offline
// collection, a student's fee counts and totals, an approved student with
// pending fees, and the choices of the add-fee-card dialog.

#include "core/records/record.h"
#include "member/finance/fee_structure.h"
#include "member/finance/shollership.h"
#include "member/records/fee_card.h"
#include "member/records/member_records.h"
#include "member/student_profile/remaining_fee_head.h"

#include <optional>
#include <vector>

namespace vantel {

// Collection of one installment of a fee card; only ever sent. All nineteen
// keys are written in this order ("staffId" in camel case).
struct CollectInstallment {
    VANTEL_RECORD(CollectInstallment,
        (QString, cardId, "card_id")
        (QString, rid, "rid")
        (QString, type, "type")
        (QString, raid, "raid")
        (qint64, amount, "amount")
        (QString, mode, "mode")
        (QString, feePaymentMode, "fee_payment_mode")
        (qint64, feePaymentAmount, "fee_payment_amount")
        (QString, transactionDate, "transaction_date")
        (QString, feeBankName, "fee_bank_name")
        (QString, feeBankHolder, "fee_bank_holder")
        (QString, feeUtrReference, "fee_utr_reference")
        (bool, payRemain, "pay_remain")
        (std::vector<RemainingFeeHead>, feeArr, "fee_arr")
        (std::vector<RemainingFeeHead>, exemptArr, "exempt_arr")
        (QString, exeReason, "exe_reason")
        (QString, narration, "narration")
        (QString, staffId, "staffId")
        (QString, feePaymentModeType, "fee_payment_mode_type"));
    VANTEL_WRITE_ONLY;
};

// Amount totals: "os" is outstanding, "app" the student's share, "gov" the
// government share.
struct AdmissionAmountStats {
    VANTEL_RECORD(AdmissionAmountStats,
        (qint64, totalFees, "total_fees")
        (qint64, totalPaidFees, "total_paid_fees")
        (qint64, totalOsFees, "total_os_fees")
        (qint64, totalAppFees, "total_app_fees")
        (qint64, totalAppPaidFees, "total_app_paid_fees")
        (qint64, totalAppOsFees, "total_app_os_fees")
        (qint64, totalGovFees, "total_gov_fees")
        (qint64, totalGovPaidFees, "total_gov_paid_fees")
        (qint64, totalGovOsFees, "total_gov_os_fees"));

    // Total by total.
    friend AdmissionAmountStats operator+(const AdmissionAmountStats& a, const AdmissionAmountStats& b)
    {
        return {a.totalFees + b.totalFees,           a.totalPaidFees + b.totalPaidFees,
                a.totalOsFees + b.totalOsFees,       a.totalAppFees + b.totalAppFees,
                a.totalAppPaidFees + b.totalAppPaidFees, a.totalAppOsFees + b.totalAppOsFees,
                a.totalGovFees + b.totalGovFees,     a.totalGovPaidFees + b.totalGovPaidFees,
                a.totalGovOsFees + b.totalGovOsFees};
    }
};

// A student's fee counts with the amount totals. The default value is the
// zero statistics: empty id, seven counts 0, all totals 0.
struct StudentStats {
    VANTEL_RECORD(StudentStats,
        (QString, id, "_id")
        (qint64, studentRemainingFeeCount, "studentRemainingFeeCount")
        (qint64, studentPaidFeeCount, "studentPaidFeeCount")
        (qint64, admissionRemainFeeCount, "admissionRemainFeeCount")
        (qint64, admissionPaidFeeCount, "admissionPaidFeeCount")
        (qint64, hostelRemainFeeCount, "hostelRemainFeeCount")
        (qint64, hostelPaidFeeCount, "hostelPaidFeeCount")
        (qint64, applicableFeesPending, "applicable_fees_pending")
        (AdmissionAmountStats, admissionAmountStats, "admission_amount_stats", required));

    // Statistics with no counts around the given totals.
    static StudentStats ofTotals(AdmissionAmountStats totals)
    {
        StudentStats s;
        s.admissionAmountStats = totals;
        return s;
    }
};

// One fee card of a fee-student row with what was paid on it.
struct RemainingFeeList {
    VANTEL_RECORD(RemainingFeeList,
        (QString, id, "_id", required)
        (qint64, paidFee, "paid_fee"));
};

// An approved student of an institute, with pending fees. "user" is never
// empty: absent, it reads as the empty user and is written as an object.
struct StudentIn {
    VANTEL_RECORD(StudentIn,
        (QString, id, "_id", required)
        (QString, studentFirstName, "studentFirstName")
        (QString, studentMiddleName, "studentMiddleName")
        (QString, studentLastName, "studentLastName")
        (QString, studentGender, "studentGender")
        (std::optional<QString>, studentCastCategory, "studentCastCategory")
        (qint64, studentPhoneNumber, "studentPhoneNumber")
        (qint64, admissionRemainFeeCount, "admissionRemainFeeCount")
        (std::vector<RemainingFeeList>, remainingFeeList, "remainingFeeList")
        (qint64, applicableFeesPending, "applicable_fees_pending")
        (std::optional<QString>, studentProfilePhoto, "studentProfilePhoto")
        (QString, studentIdProfilePhoto, "studentIdProfilePhoto")
        (MasterUserData, user, "user")
        (QString, batches, "batches")
        (QString, studentAdmissionDate, "studentAdmissionDate")
        (std::optional<fee_card::StudentClass>, studentClass, "studentClass")
        (QString, studentGrno, "studentGRNO")
        (QString, studentRollno, "studentROLLNO")
        (qint64, governmentFeesPending, "government_fees_pending")
        (QString, studentIdCard, "student_id_card"));
};

// The add-fee-card dialog's choices; only ever written.
struct TempAddNewFeesCardModel {
    VANTEL_RECORD(TempAddNewFeesCardModel,
        (std::optional<Depart>, depart, "depart")
        (std::optional<BatchFilter>, batchFilter, "batchFilter")
        (std::optional<MasterClassMaster>, masterStandard, "masterStandard")
        (std::optional<shollership::Application>, application, "application")
        (std::optional<AllStructure>, allStructure, "allStructure"));
    VANTEL_WRITE_ONLY;
};

}  // namespace vantel
