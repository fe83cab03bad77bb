#pragma once

// Parts the registration previews share: the title row with its edit icon,
// the grid of on-the-spot details, and the toasts of a submission's result.

#include "core/net/service_helpers.h"

#include <QString>
#include <QWidget>

#include <boost/json.hpp>

namespace vantel {

// `title` at the left; at the right an orange edit icon that goes back to the
// form page, whose answers stay as they were.
QWidget* registrationPreviewHeader(const QString& title);

// One cell per key of an on-the-spot record, in its order: "sample_pic" as an
// 80 × 80 picture beside its title, the others as answer lines. One column on
// mobile, two otherwise.
QWidget* onSpotDetailsGrid(const boost::json::object& details);

// What a paid registration's answer tells the person: a failure shows the red
// "Report this Error" with the service's text; a success without a payment
// page address the same red toast saying so. True when the payment page can
// open (the grey "Process with Payment" is then shown).
bool announcePaymentAnswer(QWidget* context, const Answered& result);

// The apply button's label: "Rs. " + amount + " Pay & Apply", or the
// translated "apply" without an amount.
QString payAndApplyLabel(const std::optional<QString>& amount);

}  // namespace vantel
