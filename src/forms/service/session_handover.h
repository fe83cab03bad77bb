#pragma once

// Handing a sign-in over from a form submission.
//
// An application made with a phone number may answer with a sign-in token
// for the user it joined or created. The form service builds what a session
// commit needs (the role, the role id and the account with its token) and
// hands it over here; it never writes the session itself.
//
// SEAM: the sign-in work's one session commit (`commitSession`) is the owner
// of this order. Until it is wired into `formSessionCommitProvider`, the
// interim `commitFormSignIn` keeps the same order: token in the secure store
// and account saved before the role switches, then one restart.

#include "core/session/auth_role.h"
#include "core/state/scope.h"
#include "core/storage/primary_user.h"

#include <QCoroTask>

#include <functional>
#include <memory>

namespace vantel {

class ServiceLocal;

struct SessionHandover {
    AuthRole role = AuthRole::user;
    QString roleId;                         // the user id
    PrimaryUser account;                    // its sessionId is the token
    std::shared_ptr<ServiceLocal> accounts;  // the accounts store the form service holds
};

using SessionCommit = std::function<QCoro::Task<>(SessionHandover)>;

// The commit the form service uses; `commitFormSignIn` unless overridden
// (tests record the handover instead).
extern const state::Provider<SessionCommit> formSessionCommitProvider;

// Interim commit, in the order the session commit keeps. Throws when the
// token or the account cannot be stored; the role is not switched then.
QCoro::Task<> commitFormSignIn(SessionHandover handover);

}  // namespace vantel
