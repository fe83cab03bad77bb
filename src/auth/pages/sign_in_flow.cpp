#include "auth/pages/sign_in_flow.h"

#include "auth/dialogs/validate_otp.h"
#include "auth/providers.h"
#include "auth/widgets/auth_kit.h"
#include "core/app/restart.h"
#include "core/async/latch.h"
#include "core/l10n/localization.h"

namespace vantel::auth {

void completePasswordSignIn(QWidget* form, const LogInResult& result)
{
    if (!form)
        return;
    if (result.success && result.codes && !result.codes->empty()) {
        detach(validateOtp(form, result.text, *result.codes), "code dialog");
        return;
    }
    if (result.success && !result.codes) {
        // logInUser stored the session without telling the tree: one restart.
        detach(restartMyApp(QPointer<QWidget>(form)), "restart");
        okToast(form, tx("login_success"));
        return;
    }
    errorToast(form, tx("login_failed"));
}

QCoro::Task<AuthServicePtr> serviceFor(QPointer<QWidget> w)
{
    co_return co_await readServiceAuth(w ? scopeOf(w) : nullptr);
}

}  // namespace vantel::auth
