#pragma once

// An institute's payment charges, as the payment dialogs pass them on and the
// token request turns them into its charge object.

#include "core/records/record.h"

#include <QDateTime>

namespace vantel {

struct Charges {
    VANTEL_RECORD(Charges,
        (qint64, maximum, "maximum")
        (qint64, percentage, "percentage"));
};

struct NewCharges {
    VANTEL_RECORD(NewCharges,
        (Charges, platformCharges, "platform_charges", required)
        (Charges, transactionCharges, "transaction_charges", required)
        (QString, id, "_id")
        (qint64, applicationCharges, "application_charges")
        (QDateTime, createdAt, "created_at")
        (QString, institute, "institute")
        (QString, admin, "admin"));
};

}  // namespace vantel
