#pragma once

#include <QCoroTask>
#include <QWidget>

namespace vantel::auth {

// Password recovery without signing in: the user name, then the code sent
// for it, then the new password; three pages of one dialog. Completes when
// the dialog closes.
QCoro::Task<> forgotPasswordPop(QWidget* context);

}  // namespace vantel::auth
