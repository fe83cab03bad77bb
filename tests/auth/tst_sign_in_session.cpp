// What a password sign-in stores, per kind of answer, and in which order:
// the account first (the one write that can fail on its own), then the
// token in the secret store, then the role id — without telling the tree's
// role notifier, so that only the caller's one restart follows.

#include "auth/auth_fixture.h"
#include "core/app/session_commit.h"
#include "core/storage/local_storage_service.h"
#include "core/storage/secret_store.h"

#include <QSignalSpy>
#include <QTemporaryDir>

using namespace vantel;
using test::Reply;

namespace bj = boost::json;

namespace {

// Remembers every secret written, with the role id and the stored accounts
// of that moment.
class RecordingSecrets : public MemorySecretStore {
public:
    struct Write {
        QString key;
        QString roleIds;  // every role id joined
        int accounts = 0;
    };
    std::function<int()> countAccounts;
    QList<Write> writes;
    QCoro::Task<bool> write(QString key, QString value) override
    {
        writes.append({key, roleIds(), countAccounts ? countAccounts() : 0});
        co_return co_await MemorySecretStore::write(key, value);
    }
    static QString roleIds()
    {
        return QStringList{LocalStorageService::userIdGet(), LocalStorageService::insIdGet(),
                           LocalStorageService::societyIdGet(), LocalStorageService::adminIdGet(),
                           LocalStorageService::eventIdGet(), LocalStorageService::eventUserIdGet()}
            .join(u'|');
    }
};

QString storedToken()
{
    const auto r = QCoro::waitFor(SecretStore::instance().read(QStringLiteral("tokenId")));
    return r.status == SecretStore::ReadStatus::Found ? r.value : QStringLiteral("<none>");
}

}  // namespace

class TstSignInSession : public QObject {
    Q_OBJECT
private Q_SLOTS:

    void logInUserBranches_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("codes");       // -1: no list
        QTest::addColumn<QString>("roleIds");  // user|ins|society|admin|event|eventUser after the call
        QTest::addColumn<QString>("typeLogin");  // of the stored account; empty: none stored
        QTest::addColumn<QString>("token");

        QTest::newRow("institute")
            << QByteArray(R"({"token":"T","institute":{"_id":"i1","insName":"Sunrise","name":"sun","insProfilePhoto":null,"insType":"K-12"}})")
            << true << "Ins" << -1 << "|i1||||" << "Ins" << "T";
        QTest::newRow("events institute: event organiser")
            << QByteArray(R"({"token":"T","institute":{"_id":"e1","insName":"Expo","name":"expo","insType":"Events"}})")
            << true << "Events" << -1 << "||||e1|" << "Events" << "T";
        QTest::newRow("member")
            << QByteArray(R"({"token":"T","user":{"_id":"u1","userLegalName":"Asha","username":"asha","profilePhoto":"p.png"}})")
            << true << "User" << -1 << "u1|||||" << "User" << "T";
        QTest::newRow("administrator")
            << QByteArray(R"({"token":"T","admin":{"_id":"a1","adminName":"Root","adminUserName":"root"}})")
            << true << "Admin" << -1 << "|||a1||" << "Admin" << "T";
        QTest::newRow("institute wins over user")
            << QByteArray(R"({"token":"T","user":{"_id":"u1","userLegalName":"A","username":"a"},"institute":{"_id":"i1","insName":"S","name":"s"}})")
            << true << "Ins" << -1 << "|i1||||" << "Ins" << "T";
        QTest::newRow("no token: an empty one")
            << QByteArray(R"({"user":{"_id":"u1","userLegalName":"A","username":"a"}})")
            << true << "User" << -1 << "u1|||||" << "User" << "<none>";
        QTest::newRow("universal member with a phone")
            << QByteArray(R"({"token":"T","user":{"_id":"u1","userLegalName":"A","username":"a","is_universal":true,)"
                          R"("userPhoneNumber":9000000001,"userEmail":"a@x.org"},"code_arr":[{"phone":9000000001,"code":"1234"},{"phone":9000000002,"code":"9999"}]})")
            << true << "9000000001" << 2 << "|||||" << "" << "<none>";
        QTest::newRow("universal member, phone 0: the e-mail, no codes")
            << QByteArray(R"({"user":{"_id":"u1","userLegalName":"A","username":"a","is_universal":true,"userPhoneNumber":0,"userEmail":"a@x.org"}})")
            << true << "a@x.org" << 0 << "|||||" << "" << "<none>";
        QTest::newRow("universal member without phone or e-mail")
            << QByteArray(R"({"user":{"_id":"u1","userLegalName":"A","username":"a","is_universal":true,"userEmail":""}})")
            << false << "sww" << -1 << "|||||" << "" << "<none>";
        QTest::newRow("no account named")
            << QByteArray(R"({"token":"T","message":"ok"})") << false << "sww" << -1 << "|||||" << "" << "<none>";
        QTest::newRow("account without its name")
            << QByteArray(R"({"token":"T","user":{"_id":"u1","username":"a"}})") << false << "sww" << -1 << "|||||" << "" << "<none>";
    }

    void logInUserBranches()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, success);
        QFETCH(QString, text);
        QFETCH(int, codes);
        QFETCH(QString, roleIds);
        QFETCH(QString, typeLogin);
        QFETCH(QString, token);

        test::AuthFixture f;
        auto secrets = std::make_shared<RecordingSecrets>();
        auto accounts = f.accounts();
        secrets->countAccounts = [accounts] { return int(accounts->database()->records(QStringLiteral("_main")).size()); };
        SecretStore::setInstance(secrets);
        AppAuthNotifier notifier;
        AppAuthNotifier::setCurrent(&notifier);
        QSignalSpy told(&notifier, &AppAuthNotifier::changed);

        f.net.service.on("POST", "api/v3/auth/login", Reply::json(200, json::parse(answer)));
        ServiceAuth service(ApiClients{f.net.v1(), f.net.v2(), f.net.scope->read(apiClientV3Provider)}, accounts);
        const LogInResult r = QCoro::waitFor(service.logInUser(QStringLiteral("someone"), QStringLiteral("secret")));
        QCOMPARE(r.success, success);
        QCOMPARE(r.text, text);
        QCOMPARE(r.codes ? int(r.codes->size()) : -1, codes);
        QCOMPARE(bodyText(f), QStringLiteral(R"({"insUserName":"someone","insPassword":"secret"})"));

        QCOMPARE(RecordingSecrets::roleIds(), roleIds);
        QCOMPARE(told.count(), 0);  // the tree restarts once, by the caller
        const auto stored = QCoro::waitFor(accounts->users());
        if (typeLogin.isEmpty()) {
            QVERIFY(stored.empty());
            QVERIFY(secrets->writes.isEmpty());
        } else {
            QCOMPARE(stored.size(), size_t(1));
            QCOMPARE(stored.front().typeLogin, typeLogin);
            QCOMPARE(stored.front().sessionId.value, token == QLatin1String("<none>") ? QString() : token);
            // The order: account (with its session), then the token, then the role id.
            QCOMPARE(secrets->writes.size(), token == QLatin1String("<none>") ? 1 : 2);
            QCOMPARE(secrets->writes[0].key, QStringLiteral("account/") + stored.front().userId);
            QCOMPARE(secrets->writes[0].roleIds, QStringLiteral("|||||"));
            if (secrets->writes.size() == 2) {
                QCOMPARE(secrets->writes[1].key, QStringLiteral("tokenId"));
                QCOMPARE(secrets->writes[1].accounts, 1);
                QCOMPARE(secrets->writes[1].roleIds, QStringLiteral("|||||"));
            }
        }
        QCOMPARE(storedToken(), token);
        AppAuthNotifier::setCurrent(nullptr);
    }

    // The account cannot be saved: nothing of the new session is stored and
    // the previous session stays.
    void failedAccountSaveKeepsThePreviousSession()
    {
        test::AuthFixture f;
        NetFixtureToken::set(QStringLiteral("old-token"));
        LocalStorageService::adminIdSet(QStringLiteral("a-old"));
        QTemporaryDir dir;
        auto closed = RecordDatabase::open(dir.filePath(QStringLiteral("closed.db")));
        closed->close();
        f.net.service.on("POST", "api/v3/auth/login",
                         Reply::json(200, json::parse(std::string_view(R"({"token":"T","user":{"_id":"u1","userLegalName":"A","username":"a"}})"))));
        ServiceAuth service(ApiClients{f.net.v1(), f.net.v2(), f.net.scope->read(apiClientV3Provider)},
                            std::make_shared<ServiceLocal>(closed));
        const LogInResult r = QCoro::waitFor(service.logInUser(QStringLiteral("a"), QStringLiteral("b")));
        QVERIFY(!r.success);
        QCOMPARE(r.text, QStringLiteral("sww"));
        QCOMPARE(LocalStorageService::tokenGet(), QStringLiteral("old-token"));
        QCOMPARE(RecordingSecrets::roleIds(), QStringLiteral("|||a-old||"));
    }

    // The commit refuses a session without a role and keeps the notifier of
    // the tree in place afterwards.
    void commitRules()
    {
        test::AuthFixture f;
        AppAuthNotifier notifier;
        AppAuthNotifier::setCurrent(&notifier);
        SessionCommit none;
        QVERIFY(!test::await([](std::shared_ptr<ServiceLocal> a, SessionCommit s) -> QCoro::Task<bool> {
                     co_await writeSession(a, s);
                     co_return true;
                 }(f.accounts(), none)).ok);
        SessionCommit member{AuthRole::user, QStringLiteral("u9"), {}};
        member.account.userId = QStringLiteral("u9");
        member.account.sessionId = QStringLiteral("tok-9");
        member.account.name = member.account.userName = member.account.typeLogin = QStringLiteral("x");
        QVERIFY(test::await([](std::shared_ptr<ServiceLocal> a, SessionCommit s) -> QCoro::Task<bool> {
                    co_await writeSession(a, s);
                    co_return true;
                }(f.accounts(), member)).ok);
        QCOMPARE(AppAuthNotifier::current(), &notifier);
        QCOMPARE(notifier.role(), AuthRole::unauthenticated);  // told only by the restart
        QCOMPARE(LocalStorageService::userIdGet(), QStringLiteral("u9"));
        QCOMPARE(LocalStorageService::tokenGet(), QStringLiteral("tok-9"));
        // The preferences on disk hold the role id, never the token.
        QFile prefs(LocalStorageService::filePath());
        QVERIFY(prefs.open(QIODevice::ReadOnly));
        const QByteArray text = prefs.readAll();
        QVERIFY(text.contains("u9"));
        QVERIFY(!text.contains("tok-9"));
        AppAuthNotifier::setCurrent(nullptr);
    }

private:
    static QString bodyText(test::AuthFixture& f)
    {
        return QString::fromStdString(json::serialize(f.net.service.requests().last().body));
    }
    struct NetFixtureToken {
        static void set(const QString& t) { QCoro::waitFor(LocalStorageService::tokenSet(t)); }
    };
};

QTEST_MAIN(TstSignInSession)
#include "tst_sign_in_session.moc"
