#pragma once

#include "core/state/scope.h"
#include "core/storage/primary_user.h"
#include "core/storage/record_database.h"

#include <QObject>

#include <QCoroTask>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace vantel {

// The accounts that have signed in on this machine: one record per account in
// the store "_main" of the accounts database, keyed by user id. The session id
// of each account is kept in the OS keychain (SecretStore), never in the file.
class ServiceLocal : public QObject {
    Q_OBJECT
public:
    static constexpr const char* mainStore = "_main";

    explicit ServiceLocal(std::shared_ptr<RecordDatabase> database, QObject* parent = nullptr);

    // Stores the account under its user id, replacing an earlier one whole.
    // Throws when the database cannot be written. When the keychain cannot keep
    // the session id, the account still works until the program ends.
    QCoro::Task<> saveUserToLocal(PrimaryUser user);
    // Removes the account and its keychain entry; the signed-in session stays.
    QCoro::Task<> deleteUserToLocal(QString userId);
    // Replaces the session id of a stored account; an unknown id changes
    // nothing, and failures are ignored.
    QCoro::Task<> updateSessionId(QString userId, QString token);

    // The stored accounts ordered by user id. Left out, and logged: records that
    // do not read as an account, and accounts whose session id the keychain
    // cannot give (they need a new sign-in, which stores them again).
    QCoro::Task<std::vector<PrimaryUser>> users() const;

    // The live list: `onList` receives the accounts at once and again after
    // every change, until `context` is destroyed. A failed read of the
    // database goes to `onError`.
    void getUserToLocal(QObject* context, std::function<void(const std::vector<PrimaryUser>&)> onList,
                        std::function<void(std::exception_ptr)> onError = {});

    const std::shared_ptr<RecordDatabase>& database() const { return m_db; }

Q_SIGNALS:
    void usersChanged();

private:
    std::shared_ptr<RecordDatabase> m_db;
};

// The accounts store on the accounts database; lives as long as the provider container.
extern const state::Provider<state::AsyncHolderPtr<std::shared_ptr<ServiceLocal>>> localDataBaseProvider;

}  // namespace vantel
