#include "core/storage/local_storage_service.h"

#include "core/log/log.h"

#include "core/async/latch.h"
#include "core/session/auth_role.h"
#include "core/storage/app_paths.h"
#include "core/storage/secret_store.h"
#include "core/storage/stored_values.h"

#include <QDebug>
#include <QFile>
#include <QTimer>

#include <optional>

namespace vantel {

namespace bj = boost::json;

LocalStorageNotReady::LocalStorageNotReady()
    : std::logic_error("LocalStorageService accessed before init() completed. Await "
                       "LocalStorageService.init() before reading any value.")
{
}

namespace {

const char* const kToken = "tokenId";
const char* const kRoleKeys[] = {"username", "InsId", "SocietyId", "AdminId", "EventId", "EventUserId"};
const char* const kCustomKeys[] = {"CustomBaseUrlV1", "CustomBaseUrlV2", "CustomBaseUrlV3", "CustomCdnUrl"};

struct Store {
    bj::object values;
    QString token;
    bool open = false;
    std::optional<SharedCompletion> initTask;
    // Pending disk write: every write marks the store dirty and one flush
    // after the current event settles writes the whole file.
    bool flushScheduled = false;
    std::optional<SharedResult<bool>> pendingFlush;
};

Store& store()
{
    static Store s;
    return s;
}

Store& openStore()
{
    auto& s = store();
    if (!s.open)
        throw LocalStorageNotReady();
    return s;
}

bool writeFile(const bj::object& values)
{
    return AppPaths::writePrivateFile(LocalStorageService::filePath(), json::toBytes(values));
}

void writePending()
{
    auto& st = store();
    if (!st.flushScheduled)
        return;
    st.flushScheduled = false;
    auto done = st.pendingFlush;
    st.pendingFlush.reset();
    const bool ok = writeFile(st.values);
    if (!ok)
        qCWarning(lcStorage) << "preferences could not be written to" << LocalStorageService::filePath();
    if (done)
        done->complete(ok);
}

SharedResult<bool> scheduleFlush()
{
    auto& s = store();
    if (!s.pendingFlush)
        s.pendingFlush.emplace();
    auto result = *s.pendingFlush;
    if (!s.flushScheduled) {
        s.flushScheduled = true;
        QTimer::singleShot(0, writePending);
    }
    return result;
}

QString getText(const char* key, const QString& fallback = {})
{
    auto& s = openStore();
    if (const auto* v = s.values.if_contains(key))
        if (const auto* str = v->if_string())
            return json::toQString(*str);
    return fallback;
}

void setText(const char* key, const QString& value)
{
    openStore().values[key] = json::fromQString(value);
    scheduleFlush();
}

void setRoleId(int own, AuthRole role, const QString& value)
{
    auto& s = openStore();
    s.values[kRoleKeys[own]] = json::fromQString(value);
    for (int i = 0; i < 6; ++i)
        if (i != own)
            s.values[kRoleKeys[i]] = "";
    scheduleFlush();
    if (auto* n = AppAuthNotifier::current())
        n->setRole(value.isEmpty() ? AuthRole::unauthenticated : role);
}

bool anyRoleStored(const bj::object& values)
{
    for (const char* k : kRoleKeys)
        if (const auto* v = values.if_contains(k))
            if (v->is_string() && !v->as_string().empty())
                return true;
    return false;
}

QCoro::Task<> openAll()
{
    auto& s = store();
    const QString path = LocalStorageService::filePath();
    QFile f(path);
    if (f.exists()) {
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("the preferences file cannot be read");
        if (std::optional<bj::object> values = preferencesFromBytes(f.readAll()))
            s.values = std::move(*values);
        else
            qCWarning(lcStorage) << "preferences file is damaged; starting with empty preferences";
        AppPaths::restrictFile(path);
    }
    // A token written by an older build must not stay in the file.
    s.values.erase(kToken);

    const auto read = co_await SecretStore::instance().read(QString::fromLatin1(kToken));
    if (read.status == SecretStore::ReadStatus::Found) {
        s.token = read.value;
    } else if (anyRoleStored(s.values)) {
        // Without its token a stored identity would only meet 401s: start signed out.
        if (read.status == SecretStore::ReadStatus::Unavailable)
            qCInfo(lcStorage) << "no keychain service answers; the stored session cannot be restored";
        for (const char* k : kRoleKeys)
            s.values[k] = "";
        scheduleFlush();
    }
    s.open = true;
}

}  // namespace

QString LocalStorageService::filePath() { return AppPaths::dataDir() + QStringLiteral("/preferences.json"); }

QCoro::Task<> LocalStorageService::init()
{
    auto& s = store();
    if (!s.initTask) {
        s.initTask.emplace();
        auto task = *s.initTask;
        auto run = [](SharedCompletion done) -> QCoro::Task<> {
            try {
                co_await openAll();
                done.complete({});
            } catch (...) {
                done.fail(std::current_exception());
            }
        };
        run(task);
    }
    auto task = *s.initTask;
    co_await task.wait();
}

bool LocalStorageService::isReady() { return store().open; }

QString LocalStorageService::tokenGet()
{
    return openStore().token;
}

QCoro::Task<bool> LocalStorageService::tokenSet(QString value)
{
    auto& s = openStore();
    s.token = value;
    bool ok = value.isEmpty() ? co_await SecretStore::instance().remove(QString::fromLatin1(kToken))
                              : co_await SecretStore::instance().write(QString::fromLatin1(kToken), value);
    if (!ok) {
        static bool told = false;
        if (!told) {
            told = true;
            qCInfo(lcStorage) << "no keychain service answers; the session token is kept in memory for this run only";
        }
    }
    co_return true;
}

QString LocalStorageService::userIdGet() { return getText("username"); }
QString LocalStorageService::insIdGet() { return getText("InsId"); }
QString LocalStorageService::societyIdGet() { return getText("SocietyId"); }
QString LocalStorageService::adminIdGet() { return getText("AdminId"); }
QString LocalStorageService::eventIdGet() { return getText("EventId"); }
QString LocalStorageService::eventUserIdGet() { return getText("EventUserId"); }
void LocalStorageService::userIdSet(const QString& v) { setRoleId(0, AuthRole::user, v); }
void LocalStorageService::insIdSet(const QString& v) { setRoleId(1, AuthRole::institute, v); }
void LocalStorageService::societyIdSet(const QString& v) { setRoleId(2, AuthRole::society, v); }
void LocalStorageService::adminIdSet(const QString& v) { setRoleId(3, AuthRole::admin, v); }
void LocalStorageService::eventIdSet(const QString& v) { setRoleId(4, AuthRole::eventOrganiser, v); }
void LocalStorageService::eventUserIdSet(const QString& v) { setRoleId(5, AuthRole::eventAttendee, v); }

QString LocalStorageService::backToUserIdGet() { return getText("BackToUserId"); }
void LocalStorageService::backToUserIdSet(const QString& v) { setText("BackToUserId", v); }
QString LocalStorageService::loginFlowGet() { return getText("LoginFlow"); }
void LocalStorageService::loginFlowSet(const QString& v) { setText("LoginFlow", v); }
QString LocalStorageService::isExtendedSideMenuGet() { return getText("ExtendedSideMenu", QStringLiteral("true")); }
void LocalStorageService::isExtendedSideMenuSet(const QString& v) { setText("ExtendedSideMenu", v); }
QString LocalStorageService::designSizeGet() { return getText("designSize"); }

QCoro::Task<bool> LocalStorageService::designSizeSet(QString v)
{
    openStore().values["designSize"] = json::fromQString(v);
    co_return co_await scheduleFlush().wait();
}

QString LocalStorageService::graphDashboardGet() { return getText("GraphDashboard"); }
QString LocalStorageService::themeGet() { return getText("themeId"); }
QString LocalStorageService::customBaseUrlV1Get() { return getText("CustomBaseUrlV1"); }
QString LocalStorageService::customBaseUrlV2Get() { return getText("CustomBaseUrlV2"); }
QString LocalStorageService::customBaseUrlV3Get() { return getText("CustomBaseUrlV3"); }
QString LocalStorageService::customCdnUrlGet() { return getText("CustomCdnUrl"); }

bool LocalStorageService::hasCustomApiConfig()
{
    for (const char* k : kCustomKeys)
        if (!getText(k).isEmpty())
            return true;
    return false;
}

QCoro::Task<> LocalStorageService::saveCustomApiConfig(QString v1, QString v2, QString v3, QString cdn)
{
    auto& s = openStore();
    const QString values[] = {v1, v2, v3, cdn};
    for (int i = 0; i < 4; ++i)
        s.values[kCustomKeys[i]] = json::fromQString(values[i]);
    co_await scheduleFlush().wait();
}

QCoro::Task<> LocalStorageService::clearCustomApiConfig()
{
    auto& s = openStore();
    for (const char* k : kCustomKeys)
        s.values.erase(k);
    co_await scheduleFlush().wait();
}

QCoro::Task<bool> LocalStorageService::deleteAll()
{
    auto& s = openStore();
    bj::object kept;
    for (const char* k : {"themeId", "CustomBaseUrlV1", "CustomBaseUrlV2", "CustomBaseUrlV3", "CustomCdnUrl"}) {
        const QString v = getText(k);
        if (!v.isEmpty())
            kept[k] = json::fromQString(v);
    }
    for (const auto& entry : s.values) {
        if (!entry.key().starts_with("theme.v2."))
            continue;
        const auto& v = entry.value();
        bool keep = v.is_string() || v.is_bool() || v.is_int64() || v.is_uint64() || v.is_double();
        if (const auto* arr = v.if_array()) {
            keep = true;
            for (const auto& e : *arr)
                keep = keep && e.is_string();
        }
        if (keep)
            kept[entry.key()] = v;
    }
    s.values = std::move(kept);
    s.token.clear();
    scheduleFlush();
    if (auto* n = AppAuthNotifier::current())
        n->logout();
    co_await SecretStore::instance().remove(QString::fromLatin1(kToken));
    co_return true;
}

bj::value LocalStorageService::rawGet(const QString& key)
{
    auto& s = openStore();
    const QByteArray k = key.toUtf8();
    if (const auto* v = s.values.if_contains(std::string_view(k.constData(), size_t(k.size()))))
        return *v;
    return nullptr;
}

void LocalStorageService::rawSet(const QString& key, bj::value v)
{
    const QByteArray k = key.toUtf8();
    if (k == kToken)
        return;  // the token never goes to the file
    openStore().values[std::string_view(k.constData(), size_t(k.size()))] = std::move(v);
    scheduleFlush();
}

void LocalStorageService::rawRemove(const QString& key)
{
    const QByteArray k = key.toUtf8();
    openStore().values.erase(std::string_view(k.constData(), size_t(k.size())));
    scheduleFlush();
}

QString LocalStorageService::stringGet(const QString& key)
{
    const auto v = rawGet(key);
    return v.is_string() ? json::toQString(v.as_string()) : QString();
}

void LocalStorageService::stringSet(const QString& key, const QString& v) { rawSet(key, json::fromQString(v)); }

QStringList LocalStorageService::keys()
{
    QStringList out;
    for (const auto& e : openStore().values)
        out << json::toQString(e.key());
    return out;
}

QCoro::Task<bool> LocalStorageService::flush()
{
    co_return co_await scheduleFlush().wait();
}

void LocalStorageService::writePendingNow() { writePending(); }

void LocalStorageService::resetForTests()
{
    auto& s = store();
    s.values = {};
    s.token.clear();
    s.open = false;
    s.initTask.reset();
}

}  // namespace vantel
