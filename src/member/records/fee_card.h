#pragma once

// A student's fee card for one admission or hostel application: the
// structure that applies, what was paid, exempted and refunded, and the two
// sub-cards that split the amount between the student's share (applicable
// card) and the scholarship or freeship share (government card), each with
// its installments. Names such as Student, StudentClass, Institute and
// FeeStructure repeat in other formats with other fields, so the fee card
// keeps its records in its own namespace. Fee amounts are whole currency
// units; only an installment's set-off is a real number.

#include "core/records/record.h"
#include "member/finance/one_receipt.h"
#include "member/records/converters.h"
#include "member/records/member_records.h"

#include <QDateTime>
#include <QStringList>

#include <optional>
#include <vector>

namespace vantel::fee_card {

// The card's institute reference.
struct Institute {
    VANTEL_RECORD(Institute,
        (QString, id, "_id")
        (QStringList, financeDepart, "financeDepart"));
};

// The admission or hostel administration that runs the application.
struct AdsAdmin {
    VANTEL_RECORD(AdsAdmin,
        (QString, id, "_id")
        (Institute, institute, "institute", required));
};

// The application the card belongs to; one with a hostel administration is
// a hostel card.
struct AppId {
    VANTEL_RECORD(AppId,
        (QString, id, "_id")
        (QString, applicationName, "applicationName")
        (QString, applicationDepartment, "applicationDepartment")
        (QString, applicationBatch, "applicationBatch")
        (QString, applicationMaster, "applicationMaster")
        (std::optional<AdsAdmin>, admissionAdmin, "admissionAdmin")
        (std::optional<AdsAdmin>, hostelAdmin, "hostelAdmin"));
};

// The single-payment amount of a structure.
struct OneInstallments {
    VANTEL_RECORD(OneInstallments, (qint64, fees, "fees"));
};

struct CategoryMaster {
    VANTEL_RECORD(CategoryMaster,
        (QString, id, "_id")
        (QString, categoryName, "category_name"));
};

struct ClassMaster {
    VANTEL_RECORD(ClassMaster,
        (QString, id, "_id")
        (QString, className, "className"));
};

// The structure applied to the card. "total_installments" stays a text ("1"
// for a structure paid at once, also when absent); the batch and department
// arrive as an id or a whole object.
struct FeeStructure {
    VANTEL_RECORD(FeeStructure,
        (OneInstallments, oneInstallments, "one_installments", required)
        (QString, id, "_id")
        (std::optional<CategoryMaster>, categoryMaster, "category_master")
        (std::optional<ClassMaster>, classMaster, "class_master")
        (Converted<BatchMasterModelConverter>, batchMaster, "batch_master")
        (QString, structureName, "structure_name")
        (qint64, applicableFees, "applicable_fees")
        (qint64, totalAdmissionFees, "total_admission_fees")
        (qint64, structureMonth, "structure_month")
        (Converted<MasterDepartmentConverter>, department, "department")
        (QString, uniqueStructureName, "unique_structure_name")
        (QString, totalInstallments, "total_installments", QStringLiteral("1")));
};

// A student's class (also the class of a fee-student row).
struct StudentClass {
    VANTEL_RECORD(StudentClass,
        (QString, id, "_id", required)
        (QString, className, "className")
        (QString, classTitle, "classTitle")
        (QString, classStatus, "classStatus"));
};

// The card's student.
struct Student {
    VANTEL_RECORD(Student,
        (QString, id, "_id")
        (QString, studentFirstName, "studentFirstName")
        (std::optional<QString>, studentProfilePhoto, "studentProfilePhoto")
        (QString, studentMiddleName, "studentMiddleName")
        (QString, studentLastName, "studentLastName")
        (std::optional<StudentClass>, studentClass, "studentClass"));
};

// Split of one installment: the student's share and the government share.
struct Component {
    VANTEL_RECORD(Component,
        (qint64, app, "app", required)
        (qint64, gov, "gov", required));
};

// One installment of the government card: "remainAmount" is required and a
// missing "appId" reads as the empty text.
struct GovernmentCardRemainingArray {
    VANTEL_RECORD(GovernmentCardRemainingArray,
        (std::optional<Component>, component, "component")
        (QString, appId, "appId")
        (qint64, remainAmount, "remainAmount", required)
        (QString, status, "status")
        (QString, instituteId, "instituteId")
        (QString, installmentValue, "installmentValue")
        (bool, isEnable, "isEnable")
        (qint64, originalFee, "originalFee")
        (QString, exemptStatus, "exempt_status")
        (QString, refundStatus, "refund_status")
        (QString, id, "_id")
        (QString, revertStatus, "revert_status")
        (std::optional<OneReceipt>, feeReceipt, "fee_receipt"));
};

// One installment of the applicable card: a missing "remainAmount" reads 0,
// a missing "appId" stays none; the payment and set-off fields are its own.
struct ApplicableCardRemainingArray {
    VANTEL_RECORD(ApplicableCardRemainingArray,
        (std::optional<Component>, component, "component")
        (std::optional<QString>, appId, "appId")
        (qint64, remainAmount, "remainAmount")
        (QString, status, "status")
        (QString, instituteId, "instituteId")
        (QString, installmentValue, "installmentValue")
        (bool, isEnable, "isEnable")
        (qint64, originalFee, "originalFee")
        (QString, exemptStatus, "exempt_status")
        (QString, refundStatus, "refund_status")
        (QString, id, "_id")
        (std::optional<OneReceipt>, feeReceipt, "fee_receipt")
        (QString, mode, "mode")
        (std::optional<QString>, receiptStatus, "receipt_status")
        (std::optional<QString>, coverStatus, "cover_status")
        (QString, dueDate, "dueDate")
        (QString, rejectReason, "reject_reason")
        (QString, setOffMessage, "set_off_message")
        (double, setOff, "set_off"));
};

// The student's share.
struct ApplicableCard {
    VANTEL_RECORD(ApplicableCard,
        (QString, id, "_id")
        (qint64, paidFee, "paid_fee")
        (qint64, remainingFee, "remaining_fee")
        (qint64, applicableFee, "applicable_fee")
        (QString, activePaymentType, "active_payment_type")
        (QString, status, "status")
        (qint64, excessFee, "excess_fee")
        (std::vector<ApplicableCardRemainingArray>, remainingArray, "remaining_array")
        (QString, accessModeCard, "access_mode_card")
        (QString, parentCard, "parent_card")
        (qint64, refundFee, "refund_fee"));
};

// The scholarship or freeship share.
struct GovernmentCard {
    VANTEL_RECORD(GovernmentCard,
        (QString, id, "_id")
        (qint64, paidFee, "paid_fee")
        (qint64, remainingFee, "remaining_fee")
        (qint64, applicableFee, "applicable_fee")
        (QString, activePaymentType, "active_payment_type")
        (QString, status, "status")
        (qint64, excessFee, "excess_fee")
        (std::vector<GovernmentCardRemainingArray>, remainingArray, "remaining_array")
        (QString, accessModeCard, "access_mode_card")
        (QString, parentCard, "parent_card")
        (qint64, refundFee, "refund_fee"));
};

// One fee card.
struct StudentAdmissionFee {
    VANTEL_RECORD(StudentAdmissionFee,
        (QString, id, "_id")
        (std::optional<AppId>, appId, "appId")
        (std::optional<QString>, scholarShipNumber, "scholar_ship_number")
        (QString, schemeName, "scheme_name")
        (QString, departmentName, "department_name")
        (qint64, applicableFee, "applicable_fee")
        (qint64, remainingFee, "remaining_fee")
        (qint64, exemptedFee, "exempted_fee")
        (qint64, paidFee, "paid_fee")
        (qint64, refundFee, "refund_fee")
        (QString, status, "status")
        (QString, remainingFlow, "remaining_flow")
        (qint64, paidByStudent, "paid_by_student")
        (qint64, paidByGovernment, "paid_by_government")
        (QString, cardType, "card_type")
        (QString, dropStatus, "drop_status")
        (bool, alreadyMade, "already_made")
        (QString, buttonStatus, "button_status")
        (qint64, applicableFeesPending, "applicable_fees_pending")
        (QDateTime, createdAt, "created_at", required)
        (std::optional<ApplicableCard>, applicableCard, "applicable_card")
        (std::optional<GovernmentCard>, governmentCard, "government_card")
        (std::optional<FeeStructure>, feeStructure, "fee_structure")
        (std::optional<Student>, student, "student")
        (qint64, setOffPrice, "setOffPrice")
        (std::optional<QString>, remark, "remark")
        (QString, fixedDynamicName, "fixed_dynamic_name"));
};

}  // namespace vantel::fee_card

namespace vantel {
using fee_card::StudentAdmissionFee;
}  // namespace vantel
