#pragma once

// The institute password asked before actions an institute authorises
// separately.

#include <QCoroTask>
#include <QWidget>

#include <optional>

namespace vantel::auth {

// Checks the password through the service: true once it was accepted,
// nothing when the user closed the dialog.
QCoro::Task<std::optional<bool>> validateInsAuthPop(QWidget* context, QString instituteId);

// Only asks: the typed text (also when empty), nothing when closed.
QCoro::Task<std::optional<QString>> getValidateInsAuthPasswordPop(QWidget* context);

}  // namespace vantel::auth
