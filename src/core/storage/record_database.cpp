#include "core/storage/record_database.h"

#include "core/env/app_env.h"
#include "core/json/json.h"
#include "core/log/log.h"
#include "core/storage/app_paths.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <map>

namespace vantel {

namespace {

[[noreturn]] void fail(const QString& what, const QSqlError& error)
{
    throw RecordDatabaseError((what + QStringLiteral(": ") + error.text()).toStdString());
}

QSqlQuery prepared(const QString& connection, const QString& sql)
{
    if (connection.isEmpty())
        throw RecordDatabaseError("record database: used after it was closed");
    QSqlQuery q(QSqlDatabase::database(connection, false));
    if (!q.prepare(sql))
        fail(QStringLiteral("record database: cannot prepare a statement"), q.lastError());
    return q;
}

void run(QSqlQuery& q, const char* what)
{
    if (!q.exec())
        fail(QString::fromLatin1(what), q.lastError());
}

std::optional<boost::json::value> parseValue(const QString& text, const QString& store, const QString& key)
{
    boost::json::value v;
    if (json::tryParse(json::view(text.toUtf8()), v))
        return v;
    Q_UNUSED(key);  // keys can be user ids: not logged
    qCWarning(lcStorage).noquote() << "record database: a value in" << store << "is not JSON; ignored";
    return std::nullopt;
}

}  // namespace

RecordDatabase::RecordDatabase(QString path, QString connection)
    : m_path(std::move(path)), m_connection(std::move(connection))
{
}

std::shared_ptr<RecordDatabase> RecordDatabase::open(const QString& path)
{
    // Created owner-only before SQLite sees it: SQLite would create it 0644, and
    // its journal files copy the database file's mode.
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
            throw RecordDatabaseError(
                (QStringLiteral("record database: cannot create ") + path + QStringLiteral(": ") + file.errorString())
                    .toStdString());
    }
    AppPaths::restrictFile(path);

    static int serial = 0;
    const QString connection = QStringLiteral("vantel-records-%1").arg(++serial);
    std::shared_ptr<RecordDatabase> out(new RecordDatabase(path, connection));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (!db.open())
            fail(QStringLiteral("record database: cannot open ") + path, db.lastError());
    }
    QSqlQuery create = prepared(connection,
                                QStringLiteral("CREATE TABLE IF NOT EXISTS records ("
                                               "store TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, "
                                               "PRIMARY KEY (store, key)) WITHOUT ROWID"));
    run(create, "record database: cannot create its table");
    return out;
}

RecordDatabase::~RecordDatabase() { close(); }

void RecordDatabase::close()
{
    if (m_connection.isEmpty())
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_connection.clear();
}

std::optional<boost::json::value> RecordDatabase::get(const QString& store, const QString& key) const
{
    QSqlQuery q = prepared(m_connection, QStringLiteral("SELECT value FROM records WHERE store = ? AND key = ?"));
    q.addBindValue(store);
    q.addBindValue(key);
    run(q, "record database: cannot read a record");
    if (!q.next())
        return std::nullopt;
    return parseValue(q.value(0).toString(), store, key);
}

std::vector<RecordDatabase::Record> RecordDatabase::records(const QString& store) const
{
    QSqlQuery q = prepared(m_connection, QStringLiteral("SELECT key, value FROM records WHERE store = ? ORDER BY key"));
    q.addBindValue(store);
    run(q, "record database: cannot read a store");
    std::vector<Record> out;
    while (q.next()) {
        const QString key = q.value(0).toString();
        if (auto v = parseValue(q.value(1).toString(), store, key))
            out.push_back({key, std::move(*v)});
    }
    return out;
}

void RecordDatabase::put(const QString& store, const QString& key, const boost::json::value& value)
{
    QSqlQuery q = prepared(m_connection,
                           QStringLiteral("INSERT OR REPLACE INTO records (store, key, value) VALUES (?, ?, ?)"));
    q.addBindValue(store);
    q.addBindValue(key);
    q.addBindValue(QString::fromStdString(json::serialize(value)));
    run(q, "record database: cannot write a record");
    Q_EMIT changed(store);
}

bool RecordDatabase::remove(const QString& store, const QString& key)
{
    QSqlQuery q = prepared(m_connection, QStringLiteral("DELETE FROM records WHERE store = ? AND key = ?"));
    q.addBindValue(store);
    q.addBindValue(key);
    run(q, "record database: cannot delete a record");
    const bool removed = q.numRowsAffected() > 0;
    if (removed)
        Q_EMIT changed(store);
    return removed;
}

// ---- DatabaseConfig ----

namespace {
std::map<QString, std::shared_ptr<RecordDatabase>>& instances()
{
    static std::map<QString, std::shared_ptr<RecordDatabase>> map;
    return map;
}
}  // namespace

QString DatabaseConfig::scannedSerialNo() { return AppEnv::instance().myLocalDb; }

QStringList DatabaseConfig::databaseNames()
{
    return {scannedSerialNo(), QString::fromLatin1(autofillHistoryDb)};
}

std::shared_ptr<RecordDatabase> DatabaseConfig::instanceOf(const QString& name)
{
    auto& map = instances();
    auto it = map.find(name);
    if (it != map.end())
        return it->second;
    // The data folder is created owner-only.
    auto db = RecordDatabase::open(AppPaths::dataDir() + QLatin1Char('/') + name);
    map.emplace(name, db);
    return db;
}

QCoro::Task<> DatabaseConfig::init()
{
    for (const QString& name : databaseNames())
        instanceOf(name);
    co_return;
}

QCoro::Task<std::shared_ptr<RecordDatabase>> DatabaseConfig::getDatabaseInstance(QString name)
{
    co_return instanceOf(name);
}

void DatabaseConfig::closeAll()
{
    // Holders of a database may outlive this call; they see it closed.
    for (auto& [name, db] : instances())
        db->close();
    instances().clear();
}

void DatabaseConfig::resetForTests() { instances().clear(); }

}  // namespace vantel
