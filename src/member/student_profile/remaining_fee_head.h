#pragma once

#include "core/records/record.h"

namespace vantel {

// One fee head of a fee card with what remains to be paid on it; the quick
// collection edits copies of these and sends them back whole.
struct RemainingFeeHead {
    VANTEL_RECORD(RemainingFeeHead,
        (QString, appId, "appId")
        (QString, headName, "head_name")
        (qint64, applicableFee, "applicable_fee")
        (qint64, remainFee, "remain_fee")
        (qint64, paidFee, "paid_fee")
        (QString, feeStructure, "fee_structure")
        (QString, master, "master")
        (qint64, originalPaid, "original_paid")
        (bool, isSociety, "is_society")
        (bool, isMiscellenous, "is_miscellenous")
        (bool, isDiscounted, "is_discounted")
        (qint64, maxFee, "maxFee"));
};

}  // namespace vantel
