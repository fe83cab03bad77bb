#pragma once

#include "auth/ab_authentication_service.h"

#include <QCoroTask>
#include <QWidget>

#include <optional>

namespace vantel::auth {

// The event users' e-mail code dialog: a sign-in when `details` is none, a
// sign-up with those details otherwise. A new code is asked of the same
// event call that sent the first one.
QCoro::Task<> eventOtpVerify(QWidget* context, QString email, std::optional<EventSignupDetails> details);

}  // namespace vantel::auth
