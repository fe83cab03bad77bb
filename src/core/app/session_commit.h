#pragma once

// How a sign-in becomes the session of the next tree. The account, the token
// and the role id are written one after the other, without telling the
// current tree's role notifier (its redirect would restart the tree on its
// own), and then the tree restarts once, into the stored role's root.

#include "core/session/auth_role.h"
#include "core/storage/primary_user.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <stdexcept>

namespace vantel {

class ServiceLocal;

// While it lives, the role-id setters (and the preferences wipe) store
// without telling the tree's role notifier (they skip the notice when there
// is no current notifier).
class QuietRoleWrites {
public:
    QuietRoleWrites();
    ~QuietRoleWrites();
    QuietRoleWrites(const QuietRoleWrites&) = delete;
    QuietRoleWrites& operator=(const QuietRoleWrites&) = delete;

private:
    QPointer<AppAuthNotifier> m_saved;
};

// The identity after a log-out or a switch to an administered institute or
// event: unauthenticated (log-out) or a role with its id, the member to lead
// back to, and the account's token.
struct RoleSwitch {
    AuthRole role = AuthRole::unauthenticated;
    QString roleId;
    QString backToUserId;
    QString token;
    QString loginFlow;
};

// Clears the sign-in data (the theme and custom service addresses stay),
// stores `next` (role id, "BackToUserId", token, "LoginFlow") without telling
// the current tree, then restarts the tree exactly once.
QCoro::Task<> commitRoleSwitch(QPointer<QWidget> context, RoleSwitch next);

struct SessionCommit {
    AuthRole role = AuthRole::unauthenticated;  // the role whose id is stored
    QString roleId;
    PrimaryUser account;  // its sessionId is the bearer token
};

class SessionCommitError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Stores the account on this machine (awaited), then the token (secret
// store), then the role id, and waits until the preferences reach the disk.
// The current tree is not told. When a step fails, the token and role ids
// that were stored before are put back and the failure is rethrown: a failed
// account save writes nothing else; a failed preferences write throws
// SessionCommitError.
QCoro::Task<> writeSession(std::shared_ptr<ServiceLocal> accounts, SessionCommit session);

// writeSession, then one restart of the tree (restartMyApp).
QCoro::Task<> commitSession(QPointer<QWidget> context, std::shared_ptr<ServiceLocal> accounts, SessionCommit session);

}  // namespace vantel
