#include "core/app/session_commit.h"

#include "core/app/bootstrap.h"
#include "core/app/restart.h"
#include "core/log/log.h"
#include "core/storage/local_storage_service.h"
#include "core/storage/service_local.h"

#include <QDebug>

namespace vantel {

QuietRoleWrites::QuietRoleWrites() : m_saved(AppAuthNotifier::current()) { AppAuthNotifier::setCurrent(nullptr); }
QuietRoleWrites::~QuietRoleWrites() { AppAuthNotifier::setCurrent(m_saved); }

namespace {

void storeRoleId(AuthRole role, const QString& id)
{
    QuietRoleWrites quiet;
    switch (role) {
    case AuthRole::user: LocalStorageService::userIdSet(id); return;
    case AuthRole::institute: LocalStorageService::insIdSet(id); return;
    case AuthRole::society: LocalStorageService::societyIdSet(id); return;
    case AuthRole::admin: LocalStorageService::adminIdSet(id); return;
    case AuthRole::eventOrganiser: LocalStorageService::eventIdSet(id); return;
    case AuthRole::eventAttendee: LocalStorageService::eventUserIdSet(id); return;
    case AuthRole::unauthenticated: LocalStorageService::userIdSet(QString()); return;  // clears all six
    }
}

QString storedRoleId(AuthRole role)
{
    switch (role) {
    case AuthRole::user: return LocalStorageService::userIdGet();
    case AuthRole::institute: return LocalStorageService::insIdGet();
    case AuthRole::society: return LocalStorageService::societyIdGet();
    case AuthRole::admin: return LocalStorageService::adminIdGet();
    case AuthRole::eventOrganiser: return LocalStorageService::eventIdGet();
    case AuthRole::eventAttendee: return LocalStorageService::eventUserIdGet();
    case AuthRole::unauthenticated: break;
    }
    return {};
}

}  // namespace

QCoro::Task<> writeSession(std::shared_ptr<ServiceLocal> accounts, SessionCommit session)
{
    if (session.role == AuthRole::unauthenticated || session.roleId.isEmpty())
        throw SessionCommitError("a session needs a role and its id");
    if (!accounts)
        throw SessionCommitError("the accounts store is not open");

    // What a failure puts back. At most one role id is stored at a time (each
    // setter clears the other five), so the stored role and its id say it all.
    const AuthRole previousRole = persistedRole();
    const QString previousId = storedRoleId(previousRole);
    const QString previousToken = LocalStorageService::tokenGet();

    // The one step that can fail on its own goes first: nothing else is
    // written when the account cannot be saved.
    co_await accounts->saveUserToLocal(session.account);

    bool ok = false;
    try {
        co_await LocalStorageService::tokenSet(session.account.sessionId.value);
        storeRoleId(session.role, session.roleId);
        ok = co_await LocalStorageService::flush();
    } catch (...) {
        ok = false;
    }
    if (ok)
        co_return;
    qCWarning(lcApp) << "the new session could not be stored; the previous one stays";
    try {
        storeRoleId(previousRole, previousId);
        co_await LocalStorageService::tokenSet(previousToken);
        co_await LocalStorageService::flush();
    } catch (...) {
    }
    throw SessionCommitError("the session could not be stored");
}

QCoro::Task<> commitRoleSwitch(QPointer<QWidget> context, RoleSwitch next)
{
    {
        QuietRoleWrites quiet;
        co_await LocalStorageService::deleteAll();
    }
    if (next.role != AuthRole::unauthenticated) {
        storeRoleId(next.role, next.roleId);
        if (!next.backToUserId.isEmpty())
            LocalStorageService::backToUserIdSet(next.backToUserId);
        co_await LocalStorageService::tokenSet(next.token);
    }
    LocalStorageService::loginFlowSet(next.loginFlow);
    co_await LocalStorageService::flush();
    co_await restartMyApp(context);
}

QCoro::Task<> commitSession(QPointer<QWidget> context, std::shared_ptr<ServiceLocal> accounts, SessionCommit session)
{
    co_await writeSession(std::move(accounts), std::move(session));
    co_await restartMyApp(context);
}

}  // namespace vantel
