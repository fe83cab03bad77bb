#pragma once

// Signing in with a phone code: the code dialog (validateOtp), the chooser
// of the accounts one phone unlocks (ChoiceAuthAccount) and the step that
// signs one account in (saveUser).

#include "auth/records.h"
#include "core/session/auth_role.h"
#include "core/state/scope.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace vantel::auth {

class DialogStack;

enum class AccountKind { member, eventAttendee, trust };

// Which kinds a success path recognises.
struct KindRule {
    bool trust = false;
    bool eventAttendee = false;
};
// A trust account when "affiliation_username" is not empty, an event
// attendee when "login_type_validate" is "EVENT_USER", a member otherwise;
// kinds the rule does not allow fall back to member.
AccountKind kindOf(const AuthAccount& account, KindRule rule);
AuthRole roleOf(AccountKind kind);
// The stored account of a signed-in account.
PrimaryUser primaryUserOf(const AuthAccount& account, AccountKind kind);

// The scope of the tree `w` is shown in (through its router).
state::Scope* scopeOf(const QWidget* w);

// Signs one account in: the account is stored on this machine, then its
// token, then its role id; then the tree restarts once. A failure stores
// nothing and is shown as a red toast.
QCoro::Task<> saveUser(QPointer<QWidget> context, AuthAccount account, AccountKind kind);

// What a verified code leads to, on the open code dialog's page `page`:
// no account closes the dialog with "Account does not exist", one account
// signs in as `rule` reads it, several open the chooser.
void signInVerifiedAccounts(QWidget* page, const std::vector<AuthAccount>& accounts, KindRule rule);

// The chooser page of the open code dialog; rows sign in with all three kinds.
class ChoiceAuthAccount : public QWidget {
    Q_OBJECT
public:
    explicit ChoiceAuthAccount(std::vector<AuthAccount> accounts, QWidget* parent = nullptr);
    const std::vector<AuthAccount>& accounts() const { return m_accounts; }
    // Signs the account of row `index` in (as a click on it).
    void choose(int index);

private:
    std::vector<AuthAccount> m_accounts;
    bool m_choosing = false;
};
// The chooser as a page of the dialog stack.
QWidget* choiceAuthAccountPage(std::vector<AuthAccount> accounts);

// The phone code dialog. `text` is where the code went (or what a password
// sign-in returned with its codes); `codes` the codes that sign-in handed
// out (empty when the code went by text message); `trust` for the trust
// sign-in. Completes when the dialog closes.
QCoro::Task<> validateOtp(QWidget* context, QString text, std::vector<AuthCodeArr> codes, bool trust = false);

}  // namespace vantel::auth
