#pragma once

// Handing a sign-in over from a form submission.
//
// An application made with a phone number may answer with a sign-in token
// for the user it joined or created. The form service builds what a session
// commit needs (the role, the role id and the account with its token) and
// hands it over here; it never writes the session itself.
//
// The writing is the sign-in's one session commit (`commitSession`): the
// account saved, the token in the secure store, the role id, one restart.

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

using FormSessionCommit = std::function<QCoro::Task<>(SessionHandover)>;

// The commit the form service uses; `commitFormSignIn` unless overridden
// (tests record the handover instead).
extern const state::Provider<FormSessionCommit> formSessionCommitProvider;

// `commitSession` for the handed-over account, restarting the current root.
// Throws when the session cannot be written; nothing is switched then.
QCoro::Task<> commitFormSignIn(SessionHandover handover);

}  // namespace vantel
