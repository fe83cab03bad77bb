#pragma once

#include <boost/json.hpp>

#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace vantel {

class RecordDatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One database file of named stores, each holding JSON records under text keys.
// SQLite underneath: one table of (store, key, value as JSON text). The file is
// owner-only. UI thread only; calls throw RecordDatabaseError when SQLite fails.
class RecordDatabase : public QObject {
    Q_OBJECT
public:
    struct Record {
        QString key;
        boost::json::value value;
    };

    // Opens the file, creating it when missing.
    static std::shared_ptr<RecordDatabase> open(const QString& path);
    ~RecordDatabase() override;

    QString path() const { return m_path; }

    // A stored value that is not JSON reads as absent (and is logged).
    std::optional<boost::json::value> get(const QString& store, const QString& key) const;
    // Every record of a store, ordered by key.
    std::vector<Record> records(const QString& store) const;
    // Stores the value under the key, replacing an earlier one whole.
    void put(const QString& store, const QString& key, const boost::json::value& value);
    // True when there was a record to delete.
    bool remove(const QString& store, const QString& key);

    // Closes the file; later calls throw. Qt's connection registry is a global
    // that is gone before static destructors run, so the program closes its
    // databases before main returns.
    void close();
    bool isOpen() const { return !m_connection.isEmpty(); }

Q_SIGNALS:
    // After every put or delete, for live lists of a store.
    void changed(const QString& store);

private:
    RecordDatabase(QString path, QString connection);
    QString m_path;
    QString m_connection;
};

// The two record databases of the program, opened at start-up and kept for the
// life of the process (a restart of the interface keeps them).
class DatabaseConfig {
public:
    static constexpr const char* autofillHistoryDb = "autofill_history.db";

    // File name of the accounts database (a build-time value).
    static QString scannedSerialNo();
    // The accounts database, then the input history database.
    static QStringList databaseNames();

    // Opens every database of databaseNames(); one that is already open is kept
    // as it is, so holders of it never see it closed under them.
    static QCoro::Task<> init();
    // The open database of that file name, opened and cached on first use.
    static QCoro::Task<std::shared_ptr<RecordDatabase>> getDatabaseInstance(QString name);

    // Closes every open database: the last step of quitting.
    static void closeAll();
    // Tests: forget the opened databases.
    static void resetForTests();

private:
    static std::shared_ptr<RecordDatabase> instanceOf(const QString& name);
};

}  // namespace vantel
