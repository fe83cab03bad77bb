#include "core/hooks/debounce.h"
#include "core/json/json.h"
#include "core/state/scope.h"
#include "core/storage/app_paths.h"
#include "core/storage/input_history.h"
#include "core/storage/record_database.h"
#include "core/storage/secret_store.h"
#include "core/storage/service_local.h"
#include "support/profile/test_profile.h"

#include <QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <sys/stat.h>

using namespace vantel;

namespace {

// A temporary profile whose record databases are opened as at start-up.
struct Stores {
    test::TestProfile profile;
    Stores()
    {
        DatabaseConfig::resetForTests();
        QCoro::waitFor(DatabaseConfig::init());
    }
    ~Stores() { DatabaseConfig::resetForTests(); }
    static std::shared_ptr<RecordDatabase> open(const QString& name)
    {
        return QCoro::waitFor(DatabaseConfig::getDatabaseInstance(name));
    }
    static std::shared_ptr<RecordDatabase> accounts() { return open(DatabaseConfig::scannedSerialNo()); }
    static std::shared_ptr<RecordDatabase> history() { return open(QString::fromLatin1(DatabaseConfig::autofillHistoryDb)); }
};

// A machine without a keychain service.
class NoKeychain : public SecretStore {
public:
    QCoro::Task<ReadResult> read(QString) override { co_return ReadResult{ReadStatus::Unavailable, {}}; }
    QCoro::Task<bool> write(QString, QString) override { co_return false; }
    QCoro::Task<bool> remove(QString) override { co_return false; }
};

PrimaryUser account(const char* id, const char* token, const char* name, const char* type,
                    std::optional<QString> photo = std::nullopt)
{
    return {.userId = QString::fromLatin1(id),
            .sessionId = QString::fromLatin1(token),
            .name = QString::fromLatin1(name),
            .userName = QString::fromLatin1(name).toLower(),
            .typeLogin = QString::fromLatin1(type),
            .userPhoto = std::move(photo)};
}

// Everything SQLite keeps for a database file: the file and its journals.
QByteArray databaseBytes(const QString& path)
{
    QByteArray all;
    for (const char* suffix : {"", "-journal", "-wal"}) {
        QFile f(path + QString::fromLatin1(suffix));
        if (f.open(QIODevice::ReadOnly))
            all += f.readAll();
    }
    return all;
}

int modeOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 0777);
}

QStringList storedHistory(RecordDatabase& db, const QString& key)
{
    QStringList out;
    if (auto v = db.get(QString::fromLatin1(AutofillHistoryService::storeName), key))
        for (const auto& e : v->as_array())
            out << json::toQString(e.as_string());
    return out;
}

QStringList* logLines = nullptr;

std::vector<PrimaryUser> usersOf(const ServiceLocal& local) { return QCoro::waitFor(local.users()); }

}  // namespace

class TestStores : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Save, replace, update and delete through the live list; the session ids
    // live in the keychain only. Also against the real Secret Service, whose
    // answers arrive asynchronously (the test command provides one).
    void accountsKeepSessionsOutOfTheFile_data()
    {
        QTest::addColumn<bool>("realKeychain");
        QTest::newRow("memory") << false;
        QTest::newRow("secret service") << true;
    }
    void accountsKeepSessionsOutOfTheFile()
    {
        QFETCH(bool, realKeychain);
        if (realKeychain && !qEnvironmentVariableIsSet("VANTEL_REAL_KEYCHAIN"))
            QSKIP("no Secret Service in this environment");
        Stores stores;
        if (realKeychain)
            SecretStore::setInstance(std::make_shared<KeychainSecretStore>(
                QStringLiteral("VantelTest-%1").arg(QCoreApplication::applicationPid())));
        auto db = Stores::accounts();
        QCOMPARE(Stores::accounts(), db);  // the very instance start-up opened
        ServiceLocal local(db);
        QObject page;
        std::vector<std::vector<PrimaryUser>> seen;
        local.getUserToLocal(&page, [&](const std::vector<PrimaryUser>& list) { seen.push_back(list); });
        QTRY_COMPARE(seen.size(), size_t(1));
        QVERIFY(seen.back().empty());

        const auto asha = account("u1", "tok-asha-1", "Asha", "User", QStringLiteral("photo.png"));
        const auto school = account("i1", "tok-school-1", "School", "Ins");
        QCoro::waitFor(local.saveUserToLocal(asha));
        QCoro::waitFor(local.saveUserToLocal(school));
        QTRY_COMPARE(seen.size(), size_t(3));
        QCOMPARE(seen.back(), (std::vector{school, asha}));

        auto renamed = account("u1", "tok-asha-2", "Asha K", "User");  // replaces name, photo and token
        QCoro::waitFor(local.saveUserToLocal(renamed));
        QTRY_COMPARE(seen.size(), size_t(4));
        QCOMPARE(seen.back(), (std::vector{school, renamed}));

        QCoro::waitFor(local.updateSessionId(QStringLiteral("u1"), QStringLiteral("tok-asha-3")));
        renamed.sessionId = QStringLiteral("tok-asha-3");
        QTRY_COMPARE(seen.size(), size_t(5));
        QCOMPARE(seen.back(), (std::vector{school, renamed}));
        QCoro::waitFor(local.updateSessionId(QStringLiteral("nobody"), QStringLiteral("tok-nobody")));

        QCoro::waitFor(local.deleteUserToLocal(QStringLiteral("i1")));
        QTRY_COMPARE(seen.size(), size_t(6));
        QCOMPARE(seen.back(), (std::vector{renamed}));
        QTest::qWait(20);
        QCOMPARE(seen.size(), size_t(6));  // the unknown id caused nothing
        QCOMPARE(usersOf(ServiceLocal(db)), seen.back());

        auto& secrets = SecretStore::instance();
        QCOMPARE(QCoro::waitFor(secrets.read(QStringLiteral("account/u1"))).value, QStringLiteral("tok-asha-3"));
        for (const char* gone : {"account/i1", "account/nobody"})
            QCOMPARE(QCoro::waitFor(secrets.read(QString::fromLatin1(gone))).status, SecretStore::ReadStatus::Missing);
        const QByteArray bytes = databaseBytes(db->path());
        QVERIFY(bytes.contains("Asha K"));
        QVERIFY(!bytes.contains("tok-"));
        QVERIFY(!renamed.toString().contains(QStringLiteral("tok-")));
        QCoro::waitFor(local.deleteUserToLocal(QStringLiteral("u1")));
    }

    // Each unreadable row is left out on its own; the others still list.
    void unreadableAccountsAreSkipped()
    {
        Stores stores;
        auto db = Stores::accounts();
        const QString store = QString::fromLatin1(ServiceLocal::mainStore);
        const char* rows[][2] = {
            {"no-name", R"({"userId":"no-name","userName":"x","typeLogin":"User"})"},
            {"number-name", R"({"userId":"number-name","name":5,"userName":"x","typeLogin":"User"})"},
            {"list", "[1,2]"},
            {"other-key", R"({"userId":"someone-else","name":"A","userName":"a","typeLogin":"User"})"},
            {"no-session", R"({"userId":"no-session","name":"A","userName":"a","typeLogin":"User"})"},
            {"ok", R"({"userId":"ok","name":"Ok","userName":"ok","typeLogin":"Admin","userPhoto":null})"},
        };
        for (const auto& [key, value] : rows) {
            db->put(store, QString::fromLatin1(key), json::parse(std::string_view(value)));
            if (QByteArray(key) != "no-session")
                QCoro::waitFor(SecretStore::instance().write(QStringLiteral("account/") + QString::fromLatin1(key),
                                                              QStringLiteral("tok")));
        }
        {
            QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
            raw.setDatabaseName(db->path());
            QVERIFY(raw.open());
            QSqlQuery q(raw);
            QVERIFY(q.prepare(QStringLiteral("INSERT INTO records (store, key, value) VALUES (?, ?, ?)")));
            q.addBindValue(store);
            q.addBindValue(QStringLiteral("garbage"));
            q.addBindValue(QStringLiteral("{not json"));
            QVERIFY(q.exec());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));

        QStringList lines;
        logLines = &lines;
        const auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            logLines->append(text);
        });
        const auto users = usersOf(ServiceLocal(db));
        qInstallMessageHandler(previous);
        logLines = nullptr;
        QCOMPARE(users.size(), size_t(1));
        QCOMPARE(users[0], account("ok", "tok", "Ok", "Admin"));
        // Each skip is told, without the user ids (keys) of the rows.
        QCOMPARE(lines.size(), 6);
        for (const QString& line : lines)
            for (const char* key : {"no-name", "number-name", "other-key", "someone-else", "no-session", "garbage"})
                QVERIFY2(!line.contains(QLatin1String(key)), qPrintable(line));
    }

    // Without a keychain an account still works for this run; its token never
    // falls back to the file, and the next run asks for a new sign-in.
    void noKeychainKeepsTheSessionInMemoryOnly()
    {
        Stores stores;
        SecretStore::setInstance(std::make_shared<NoKeychain>());
        auto db = Stores::accounts();
        ServiceLocal local(db);
        const auto user = account("k1", "tok-nokeychain", "Kim", "User");
        QCoro::waitFor(local.saveUserToLocal(user));
        QCOMPARE(usersOf(local), std::vector{user});
        QVERIFY(!databaseBytes(db->path()).contains("tok-"));

        db->put(QString::fromLatin1(ServiceLocal::mainStore), QStringLiteral("k2"),
                toJson(account("k2", "", "Lee", "User")));  // as if stored by an earlier run
        QCOMPARE(usersOf(local), std::vector{user});
    }

    void filesAreOwnerOnly()
    {
        test::TestProfile profile;
        const QString dir = profile.dir() + QStringLiteral("/fresh/data");
        AppPaths::setDataDir(dir);
        // A folder and a file left readable by others (a copy, a restore) are restricted on open.
        QVERIFY(QDir().mkpath(dir));
        {
            QFile loose(dir + QStringLiteral("/autofill_history.db"));
            QVERIFY(loose.open(QIODevice::WriteOnly));
            loose.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        }
        QCOMPARE(modeOf(dir), 0755);
        DatabaseConfig::resetForTests();
        QCoro::waitFor(DatabaseConfig::init());
        for (const QString& name : DatabaseConfig::databaseNames()) {
            auto db = Stores::open(name);
            db->put(QStringLiteral("s"), QStringLiteral("k"), boost::json::value(1));
            QCOMPARE(modeOf(db->path()), 0600);
        }
        QCOMPARE(modeOf(dir), 0700);
        DatabaseConfig::resetForTests();
    }

    // New folders and the preferences file are owner-only from the first
    // byte, even with a permissive umask: every folder created on the way
    // too, and the file never exists with a wider mode.
    void newFilesArePrivateFromTheStart()
    {
        test::TestProfile profile;
        const mode_t previous = ::umask(0);
        const QString dir = profile.dir() + QStringLiteral("/a/b/c");
        AppPaths::setDataDir(dir);
        AppPaths::dataDir();
        for (const QString& created : {profile.dir() + QStringLiteral("/a"), profile.dir() + QStringLiteral("/a/b"), dir})
            QCOMPARE(modeOf(created), 0700);
        const QString file = dir + QStringLiteral("/prefs.json");
        QVERIFY(AppPaths::writePrivateFile(file, "{}"));
        QCOMPARE(modeOf(file), 0600);
        QVERIFY(AppPaths::writePrivateFile(file, R"({"a":1})"));
        QCOMPARE(modeOf(file), 0600);
        QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList{QStringLiteral("prefs.json")});  // no temporary left
        ::umask(previous);
    }

    void historyEdits_data()
    {
        QTest::addColumn<QString>("stored");  // JSON of the stored record; empty for none
        QTest::addColumn<QStringList>("edits");  // "+value" pushes, "-value" removes
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("notifications");
        QTest::addColumn<int>("writes");
        const QString redBlue = QStringLiteral(R"(["red","Blue"])");
        auto list = [](const char* text) { return QString::fromLatin1(text).split(u',', Qt::SkipEmptyParts); };
        QStringList eleven;
        for (int i = 1; i <= 11; ++i)
            eleven << QStringLiteral("+v%1").arg(i);
        QTest::newRow("stored trimmed") << QString() << QStringList{QStringLiteral("+  red  ")} << list("red") << 1 << 1;
        QTest::newRow("blank ignored") << QString() << list("+   ,+") << QStringList() << 0 << 0;
        QTest::newRow("newest letter case wins") << redBlue << list("+RED") << list("RED,Blue") << 1 << 1;
        QTest::newRow("same first value again") << redBlue << list("+red") << list("red,Blue") << 0 << 0;
        QTest::newRow("ten newest kept") << QString() << eleven << list("v11,v10,v9,v8,v7,v6,v5,v4,v3,v2") << 11 << 1;
        QTest::newRow("remove ignores case") << redBlue << list("-BLUE") << list("red") << 1 << 1;
        QTest::newRow("remove absent value") << redBlue << list("-green") << list("red,Blue") << 0 << 0;
        QTest::newRow("stored non-text entries ignored") << QStringLiteral(R"(["a",5,null,{"b":1},"c"])")
                                                         << QStringList() << list("a,c") << 0 << 0;
    }

    void historyEdits()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, edits);
        QFETCH(QStringList, expected);
        QFETCH(int, notifications);
        QFETCH(int, writes);
        Stores stores;
        auto db = Stores::history();
        const QString key = QStringLiteral("city");
        if (!stored.isEmpty())
            db->put(QString::fromLatin1(AutofillHistoryService::storeName), key, json::parse(stored.toUtf8()));
        QSignalSpy written(db.get(), &RecordDatabase::changed);
        AutofillHistoryService history(db);
        QObject field;
        QList<QStringList> seen;
        history.watch(key, &field, [&](const QStringList& l) { seen << l; });
        QCOMPARE(seen.size(), 1);  // the current list first
        for (const QString& edit : edits)
            edit.startsWith(u'+') ? history.push(key, edit.mid(1)) : history.remove(key, edit.mid(1));

        QCOMPARE(seen.last(), expected);
        QCOMPARE(seen.size() - 1, notifications);
        QTest::qWait(AutofillHistoryService::writeDelayMs + 100);
        QCOMPARE(written.count(), writes);
        if (writes)
            QCOMPARE(storedHistory(*db, key), expected);
    }

    // A burst of changes is one write, 250 ms after the last change.
    void writeWaitsForTheLastChange()
    {
        Stores stores;
        auto db = Stores::history();
        AutofillHistoryService history(db);
        QSignalSpy written(db.get(), &RecordDatabase::changed);
        QElapsedTimer sinceLast;
        for (const char* v : {"a", "b", "c"}) {
            history.push(QStringLiteral("k"), QString::fromLatin1(v));
            sinceLast.start();
            QTest::qWait(100);
        }
        QCOMPARE(written.count(), 0);
        QTRY_COMPARE(written.count(), 1);
        QVERIFY2(sinceLast.elapsed() >= 230, QByteArray::number(sinceLast.elapsed()).constData());
        QTest::qWait(AutofillHistoryService::writeDelayMs + 50);
        QCOMPARE(written.count(), 1);
        QCOMPARE(storedHistory(*db, QStringLiteral("k")), (QStringList{"c", "b", "a"}));
    }

    void disposeWritesPendingChanges_data()
    {
        QTest::addColumn<bool>("throughRestart");
        QTest::newRow("dispose") << false;
        QTest::newRow("restart teardown") << true;  // debouncers cancelled, then the container goes
    }

    void disposeWritesPendingChanges()
    {
        QFETCH(bool, throughRestart);
        Stores stores;
        auto db = Stores::history();
        auto scope = std::make_unique<state::Scope>();
        const auto holder = scope->read(autofillHistoryServiceProvider);
        QTRY_VERIFY(holder->state().data.has_value());
        auto history = *holder->state().data;
        QObject field;
        int told = 0;
        history->watch(QStringLiteral("k"), &field, [&](const QStringList&) { ++told; });
        history->push(QStringLiteral("k"), QStringLiteral("late"));
        QTest::qWait(100);
        QCOMPARE(storedHistory(*db, QStringLiteral("k")), QStringList());

        if (throughRestart) {
            Debouncer::cancelAll();
            scope.reset();
        } else {
            history->dispose();
        }
        QCOMPARE(storedHistory(*db, QStringLiteral("k")), QStringList{QStringLiteral("late")});
        history->push(QStringLiteral("k"), QStringLiteral("after"));  // watches ended, nothing recorded
        QTest::qWait(AutofillHistoryService::writeDelayMs + 50);
        QCOMPARE(told, 2);
        QCOMPARE(storedHistory(*db, QStringLiteral("k")), QStringList{QStringLiteral("late")});
    }

    // A field's provider follows the list; a later watcher gets it at once;
    // a watcher that is gone hears nothing more.
    void watchersFollowTheList()
    {
        Stores stores;
        auto db = Stores::history();
        db->put(QString::fromLatin1(AutofillHistoryService::storeName), QStringLiteral("k"),
                json::parse(std::string_view(R"(["x"])")));
        state::Scope scope;
        QObject page;
        const auto field = scope.watch(autofillHistoryProvider(QStringLiteral("k")), &page);
        const auto current = [&] { return scope.read(autofillHistoryProvider(QStringLiteral("k")))->state(); };
        QTRY_VERIFY(current().data.has_value());
        QCOMPARE(*current().data, QStringList{QStringLiteral("x")});

        auto history = *scope.read(autofillHistoryServiceProvider)->state().data;
        history->push(QStringLiteral("k"), QStringLiteral("y"));
        QCOMPARE(*current().data, (QStringList{"y", "x"}));

        QList<QStringList> seen;
        auto second = std::make_unique<QObject>();
        history->watch(QStringLiteral("k"), second.get(), [&](const QStringList& l) { seen << l; });
        QCOMPARE(seen, QList<QStringList>{(QStringList{"y", "x"})});
        second.reset();
        history->push(QStringLiteral("k"), QStringLiteral("z"));
        QCOMPARE(seen.size(), 1);
        QCOMPARE(*current().data, (QStringList{"z", "y", "x"}));
        Q_UNUSED(field);
    }
};

QTEST_GUILESS_MAIN(TestStores)
#include "tst_stores.moc"
