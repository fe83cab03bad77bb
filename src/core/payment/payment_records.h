#pragma once

// What the fee pages fill to ask the service for a payment transaction. Each
// record has a JSON writer with the members named below. The fee records of
// the fee modules travel here in their JSON form: a miscellaneous fee as its
// object, fee heads as a list of objects.

#include "core/payment/new_charges.h"
#include "core/records/record.h"

#include <boost/json/object.hpp>

#include <optional>
#include <vector>

namespace vantel {

// A miscellaneous or exam fee.
struct GenerateMisFeesPaytmRequired {
    VANTEL_RECORD(GenerateMisFeesPaytmRequired,
        (QString, payFlow, "payFlow")
        (QString, insId, "insId")
        (qint64, amount, "amount")
        (qint64, amountnocharges, "amountnocharges")
        (std::optional<NewCharges>, charges, "charges")
        (QString, examFormNo, "exam_form_no")
        (boost::json::object, generateMisStudentFee, "generateMisStudentFee")  // GenerateMisStudentFee's JSON form
        (QString, flow, "flow"));
};

// An other or subject fee.
struct OtherFeesPaytmRequired {
    VANTEL_RECORD(OtherFeesPaytmRequired,
        (QString, payFlow, "payFlow")
        (QString, moduleId, "moduleId")
        (QString, studentId, "studentId")
        (QString, insId, "insId")
        (qint64, amount, "amount")
        (qint64, amountnocharges, "amountnocharges")
        (std::optional<NewCharges>, charges, "charges")
        (QString, examFormNo, "exam_form_no")
        (QString, rid, "rid"));
};

// A fee collection request.
struct CollectRequestRequired {
    VANTEL_RECORD(CollectRequestRequired,
        (QString, appId, "appId")
        (QString, paidBy, "paidBy")
        (QString, paidTo, "paidTo")
        (QString, price, "price")
        (std::optional<NewCharges>, newCharges, "newCharges")
        (QString, narration, "narration"));
};

// A certificate fee.
struct StudentCertRequired {
    VANTEL_RECORD(StudentCertRequired,
        (std::optional<NewCharges>, charges, "charges")
        (QString, insId, "insId")
        (QString, studentId, "studentId")
        (qint64, price, "price")
        (qint64, withCharges, "withCharges")
        (QString, certType, "certType")
        (QString, reason, "reason")
        (bool, isOriginal, "isOriginal")
        (std::vector<boost::json::object>, model, "model"));
};

// An admission or hostel instalment.
struct AdmissionPayRequiremenet {
    VANTEL_RECORD(AdmissionPayRequiremenet,
        (QString, moduleId, "moduleId")
        (QString, paidBy, "paidBy")
        (QString, paidTo, "paidTo")
        (QString, sectionId, "sectionId")
        (QString, paymentInstallmenet, "paymentInstallmenet")
        (QString, paymentCardType, "paymentCardType")
        (QString, paymentRemain1, "paymentRemain1")
        (QString, adStatusId, "adStatusId")
        (QString, paymentCardId, "paymentCardId")
        (bool, paymentRemainFees, "paymentRemainFees")
        (QString, price, "price")
        (std::optional<NewCharges>, newCharges, "newCharges")
        (bool, isHostel, "isHostel")
        (std::vector<boost::json::object>, feeArr, "fee_arr")    // RemainingFeeHead's JSON form
        (std::vector<boost::json::object>, exemptArr, "exempt_arr")
        (QString, narration, "narration"));
};

// The argument of the fee-payment pages and dialogs.
struct AdmissionRequiredPage {
    VANTEL_RECORD(AdmissionRequiredPage,
        (QString, financeId, "financeId")
        (QString, applicableFees, "applicableFees")
        (QString, totalAdmissionFees, "totalAdmissionFees")
        (QString, installmenetFees, "installmenetFees")
        (QString, feesStuctureUniqueName, "feesStuctureUniqueName")
        (QString, remainingArrayTotal, "remainingArrayTotal")
        (QString, totalInstallments, "totalInstallments")
        (bool, studentAmountEditAccess, "studentAmountEditAccess")
        (AdmissionPayRequiremenet, admissionPayRequiremenet, "admissionPayRequiremenet"));
};

}  // namespace vantel
