#pragma once

#include "core/records/record.h"
#include "member/records/converters.h"
#include "member/student_profile/date_time_local_converter.h"

#include <QDateTime>

#include <optional>

namespace vantel {

// One fee receipt. Amounts are held as reals, as the service sends them.
struct OneReceipt {
    VANTEL_RECORD(OneReceipt,
        (QString, id, "_id", required)
        (QString, feePaymentMode, "fee_payment_mode")
        (double, feePaymentAmount, "fee_payment_amount")
        (bool, reApply, "re_apply")
        (QString, refundStatus, "refund_status")
        (double, paidByStudent, "paid_by_student")
        (double, paidByGovernment, "paid_by_government")
        (QString, setOffStatus, "set_off_status")
        (bool, receiptEditedStatus, "receipt_edited_status")
        (bool, feeUpdate, "fee_update")
        (QDateTime, createdAt, "created_at", required)
        (QString, receiptGeneratedFrom, "receipt_generated_from")
        (Converted<DateTimeLocalConverter>, feeTransactionDate, "fee_transaction_date")
        (QString, scholarshipStatus, "scholarship_status")
        (QString, feeStructure, "fee_structure")
        (QString, txnId, "txn_id")
        (QString, invoiceCount, "invoice_count")
        (QString, visibleStatus, "visible_status")
        (bool, isDeleted, "is_deleted")
        (double, normal, "normal")
        (std::optional<QString>, receiptFile, "receipt_file")
        (double, society, "society")
        (QString, feeUtrReference, "fee_utr_reference")
        (QString, bankTxnReference, "bank_txn_reference"));
};

}  // namespace vantel
