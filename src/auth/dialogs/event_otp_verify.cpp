#include "auth/dialogs/event_otp_verify.h"

#include "auth/dialogs/code_entry.h"
#include "auth/dialogs/validate_otp.h"
#include "auth/providers.h"
#include "auth/widgets/auth_kit.h"
#include "core/async/latch.h"
#include "core/l10n/localization.h"

namespace vantel::auth {

QCoro::Task<> eventOtpVerify(QWidget* context, QString email, std::optional<EventSignupDetails> details)
{
    auto build = [email, details](DialogStack*) -> QWidget* {
        CodeEntryPage::Options o;
        o.line = sentToLine(email);
        o.countdownSeconds = 90;
        o.resend = [email, details](QPointer<CodeEntryPage> page) -> QCoro::Task<bool> {
            auto service = co_await readServiceAuth(page ? scopeOf(page) : nullptr);
            const AccessResult sent = details ? co_await service->createEventUserAccount(email)
                                              : co_await service->logInEventUser(email);
            co_return sent.access;
        };
        o.verify = [email, details](QString code, QPointer<CodeEntryPage> page) -> QCoro::Task<CodeEntryPage::Outcome> {
            auto service = co_await readServiceAuth(page ? scopeOf(page) : nullptr);
            bool access = false;
            QString message;
            std::vector<AuthAccount> accounts;
            if (details) {
                EventSignupVerifyResult r = co_await service->verifyEventSignupUserOtp(code, *details);
                access = r.access;
                message = r.message;
                if (r.account)
                    accounts.push_back(*r.account);
            } else {
                EventLoginVerifyResult r = co_await service->verifyEventLoginUserOtp(email, code);
                access = r.access;
                message = r.message;
                accounts = std::move(r.accounts);
            }
            co_return [access, message, accounts](CodeEntryPage* page) {
                if (!access) {
                    page->rejected();
                    errorToast(page, tx("sww"), message);
                    return;
                }
                signInVerifiedAccounts(page, accounts, KindRule{false, true});
            };
        };
        return codeEntryDialogPage(std::move(o));
    };
    co_await showDialogStack(context, build);
}

}  // namespace vantel::auth
