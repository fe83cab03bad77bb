#include "core/storage/service_local.h"

#include "core/json/json.h"
#include "core/storage/secret_store.h"
#include "core/storage/stored_values.h"

#include "core/log/log.h"

#include <QDebug>
#include <QPointer>

#include <map>
#include <optional>

namespace vantel {

namespace {

QString mainStoreName() { return QString::fromLatin1(ServiceLocal::mainStore); }

QString secretKey(const QString& userId) { return QString::fromLatin1("account/") + userId; }

// Session ids read from or written to the keychain in this run, by database
// file and user id. It spares the keychain a read per account on every change,
// and keeps an account usable for this run when the keychain could not store it.
std::map<QString, QString>& secretCache()
{
    static std::map<QString, QString> cache;
    return cache;
}

QString cacheKey(const QString& dbPath, const QString& userId) { return dbPath + QLatin1Char('\n') + userId; }

QCoro::Task<std::optional<QString>> readSecret(QString dbPath, QString userId)
{
    const QString slot = cacheKey(dbPath, userId);
    // A copy: QCoro's co_return moves from any other lvalue, which would empty the cache.
    if (auto it = secretCache().find(slot); it != secretCache().end())
        co_return std::optional<QString>(it->second);
    const auto read = co_await SecretStore::instance().read(secretKey(userId));
    if (read.status == SecretStore::ReadStatus::Found) {
        secretCache()[slot] = read.value;
        co_return read.value;
    }
    qCInfo(lcStorage).noquote() << "a stored account is skipped:"
                                << (read.status == SecretStore::ReadStatus::Missing
                                        ? QString::fromLatin1("no session in the keychain;")
                                        : QString::fromLatin1("the keychain does not answer;"))
                                << "it needs a new sign-in";
    co_return std::nullopt;
}

QCoro::Task<> writeSecret(QString dbPath, QString userId, QString token)
{
    secretCache()[cacheKey(dbPath, userId)] = token;
    if (!co_await SecretStore::instance().write(secretKey(userId), token)) {
        qCWarning(lcStorage) << "the keychain could not store the session of a stored account;"
                             << "it is kept for this run only";
    }
}

}  // namespace

ServiceLocal::ServiceLocal(std::shared_ptr<RecordDatabase> database, QObject* parent)
    : QObject(parent), m_db(std::move(database))
{
    connect(m_db.get(), &RecordDatabase::changed, this, [this](const QString& store) {
        if (store == mainStoreName())
            Q_EMIT usersChanged();
    });
}

QCoro::Task<> ServiceLocal::saveUserToLocal(PrimaryUser user)
{
    auto db = m_db;  // this object may go while the keychain answers
    co_await writeSecret(db->path(), user.userId, user.sessionId.value);
    boost::json::value record = toJson(user);
    record.as_object().erase("sessionId");
    db->put(mainStoreName(), user.userId, record);
}

QCoro::Task<> ServiceLocal::deleteUserToLocal(QString userId)
{
    auto db = m_db;
    db->remove(mainStoreName(), userId);
    secretCache().erase(cacheKey(db->path(), userId));
    if (!co_await SecretStore::instance().remove(secretKey(userId)))
        qCWarning(lcStorage) << "the keychain could not remove the session of a stored account";
}

QCoro::Task<> ServiceLocal::updateSessionId(QString userId, QString token)
{
    QPointer<ServiceLocal> self(this);
    auto db = m_db;
    try {
        if (!db->get(mainStoreName(), userId))
            co_return;
        co_await writeSecret(db->path(), userId, token);
        if (!db->get(mainStoreName(), userId)) {
            // Deleted while the keychain was writing: do not leave the session behind.
            secretCache().erase(cacheKey(db->path(), userId));
            co_await SecretStore::instance().remove(secretKey(userId));
            co_return;
        }
        if (self)
            Q_EMIT self->usersChanged();
    } catch (const std::exception& e) {
        qCWarning(lcStorage).noquote() << "the session of a stored account was not updated:" << e.what();
    }
}

QCoro::Task<std::vector<PrimaryUser>> ServiceLocal::users() const
{
    auto db = m_db;
    const auto rows = db->records(mainStoreName());
    std::vector<PrimaryUser> out;
    out.reserve(rows.size());
    for (const auto& row : rows) {
        // Checked before the keychain is asked; the placeholder stands in for
        // the session id, which the file never holds.
        PrimaryUser user;
        try {
            user = storedAccountFromJson(row.value);
        } catch (const RecordError& e) {
            qCWarning(lcStorage).noquote() << "a stored account is skipped:" << e.what();
            continue;
        }
        if (user.userId != row.key) {
            qCWarning(lcStorage) << "a stored account is skipped: its user id differs from its key";
            continue;
        }
        const std::optional<QString> secret = co_await readSecret(db->path(), row.key);
        if (!secret)
            continue;
        user.sessionId = *secret;
        out.push_back(std::move(user));
    }
    co_return std::move(out);
}

void ServiceLocal::getUserToLocal(QObject* context, std::function<void(const std::vector<PrimaryUser>&)> onList,
                                  std::function<void(std::exception_ptr)> onError)
{
    // Reads may overlap (keychain reads suspend); only the newest one is delivered.
    auto newest = std::make_shared<int>(0);
    auto deliver = [](QCoro::Task<std::vector<PrimaryUser>> read, QPointer<QObject> ctx, std::shared_ptr<int> newest,
                      int mine, std::function<void(const std::vector<PrimaryUser>&)> onList,
                      std::function<void(std::exception_ptr)> onError) -> QCoro::Task<> {
        try {
            const auto list = co_await std::move(read);
            if (ctx && mine == *newest)
                onList(list);
        } catch (...) {
            if (ctx && mine == *newest && onError)
                onError(std::current_exception());
            else
                qCWarning(lcStorage) << "reading the stored accounts failed";
        }
    };
    auto refresh = [this, ctx = QPointer<QObject>(context), newest, onList, onError, deliver] {
        const int mine = ++*newest;
        deliver(users(), ctx, newest, mine, onList, onError);
    };
    connect(this, &ServiceLocal::usersChanged, context, refresh);
    refresh();
}

const state::Provider<state::AsyncHolderPtr<std::shared_ptr<ServiceLocal>>> localDataBaseProvider =
    state::asyncProvider<std::shared_ptr<ServiceLocal>>(
        [](state::Ref&) -> QCoro::Task<std::shared_ptr<ServiceLocal>> {
            auto db = co_await DatabaseConfig::getDatabaseInstance(DatabaseConfig::scannedSerialNo());
            co_return std::make_shared<ServiceLocal>(db);
        },
        {true, "localDataBaseProvider"});

}  // namespace vantel
