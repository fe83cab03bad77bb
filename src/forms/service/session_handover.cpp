#include "forms/service/session_handover.h"

#include "core/app/restart.h"
#include "core/storage/local_storage_service.h"
#include "core/storage/service_local.h"

namespace vantel {

QCoro::Task<> commitFormSignIn(SessionHandover handover)
{
    if (!co_await LocalStorageService::tokenSet(handover.account.sessionId.value))
        throw std::runtime_error("the sign-in token was not stored");
    if (handover.accounts)
        co_await handover.accounts->saveUserToLocal(handover.account);
    if (handover.role == AuthRole::user)
        LocalStorageService::userIdSet(handover.roleId);
    // One restart builds the tree of the new identity.
    if (AppRoot* root = AppRoot::current())
        co_await restartMyApp(root);
}

const state::Provider<SessionCommit> formSessionCommitProvider(
    [](state::Ref&) -> SessionCommit { return commitFormSignIn; }, {false, "formSessionCommitProvider"});

}  // namespace vantel
