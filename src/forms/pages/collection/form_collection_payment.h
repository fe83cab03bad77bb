#pragma once

// The two dialogs before a form's payment: how to pay (online or at the cash
// counter) and the transaction charges of the institute, which every online
// payment of a form page shows first.

#include "core/payment/new_charges.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class QWidget;

namespace vantel {

// Opens the charges dialog for `payableAmount` rupees: the institute's
// charges (loaded through getInsChargesProvider on the scope of the router
// `context` is shown under) and the platform fee. Yields the charges record
// when the pay button is pressed, nothing when the dialog is closed or the
// institute has no charges record.
QCoro::Task<std::optional<NewCharges>> showFormCollectipPayment(QWidget* context, QString instituteId,
                                                                qint64 payableAmount);

// The platform fee shown in the charges dialog: percentage × amount ÷ 100 (no
// maximum applied), as a real number.
double formPlatformFee(const NewCharges& charges, qint64 payableAmount);

// The loading skeleton of the charges dialog, in the shape of its content.
QWidget* FeesPayChargesShimmer();

// The payment-method dialog: "Online", "Offline", or nothing when dismissed.
QCoro::Task<std::optional<QString>> showOnlinePayAtCounter(QWidget* context);

}  // namespace vantel
