#include "forms/service/session_handover.h"

#include "core/app/restart.h"
#include "core/app/session_commit.h"

namespace vantel {

QCoro::Task<> commitFormSignIn(SessionHandover handover)
{
    co_await commitSession(QPointer<QWidget>(AppRoot::current()), std::move(handover.accounts),
                           SessionCommit{handover.role, std::move(handover.roleId), std::move(handover.account)});
}

const state::Provider<FormSessionCommit> formSessionCommitProvider(
    [](state::Ref&) -> FormSessionCommit { return commitFormSignIn; }, {false, "formSessionCommitProvider"});

}  // namespace vantel
