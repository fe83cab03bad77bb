// Signing in as a user would, against the stand-in service with the demo
// fixtures of the run command: the session lands in the stores (the token in
// the secret store, never in the preferences file) and the tree restarts
// once, into the role's root.

#include "auth/auth_fixture.h"
#include "auth/dialogs/code_entry.h"
#include "auth/pages/login_page.h"
#include "auth/widgets/auth_kit.h"
#include "core/storage/local_storage_service.h"
#include "core/storage/secret_store.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/otp_pin_field.h"

#include <QFile>
#include <QSignalSpy>

using namespace vantel;

class TstSignInEndToEnd : public QObject {
    Q_OBJECT
private Q_SLOTS:

    void passwordSignIn_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("typeLogin");
        QTest::newRow("member") << "demo.member" << 0 << "/dashboard" << "demo-member-token" << "User";
        QTest::newRow("institute") << "demo.institute" << 1 << "/junction" << "demo-institute-token" << "Ins";
        QTest::newRow("event organiser") << "demo.events" << 1 << "/event" << "demo-events-token" << "Events";
    }

    void passwordSignIn()
    {
        QFETCH(QString, user);
        QFETCH(int, tab);
        QFETCH(QString, root);
        QFETCH(QString, token);
        QFETCH(QString, typeLogin);
        test::AuthFixture f;
        f.loadDemoFixtures();
        test::Tree tree;
        QTRY_VERIFY(tree.page<auth::LoginPage>());
        QCOMPARE(tree.location(), QStringLiteral("/login"));
        auto* page = tree.page<auth::LoginPage>();
        if (tab == 0)
            page->findChild<auth::TextLink*>(QStringLiteral("toPasswordMode"))->tap();
        else
            page->findChild<auth::AuthTabs*>(QStringLiteral("loginTabs"))->select(tab);
        QTRY_VERIFY(page->form()->passwordField());
        QTest::keyClicks(page->form()->userNameField()->edit(), user);
        QTest::keyClicks(page->form()->passwordField()->edit(), QStringLiteral("Demo@1234"));
        QSignalSpy rebuilt(tree.root, &AppRoot::rebuilt);
        // The signed-out tree is not told of the new role (its redirect would
        // restart the tree on its own): only the sign-in's restart runs.
        QSignalSpy told(tree.bootstrap()->notifier(), &AppAuthNotifier::changed);
        page->findChild<ui::ElevatedAsyncButton*>(QStringLiteral("logInButton"))->click();

        QTRY_COMPARE(tree.location(), root);
        QTest::qWait(200);
        QCOMPARE(rebuilt.count(), 1);  // one restart
        QCOMPARE(told.count(), 0);
        QCOMPARE(tree.bootstrap()->notifier()->role(),
                 tab == 0 ? AuthRole::user : (typeLogin == QLatin1String("Events") ? AuthRole::eventOrganiser : AuthRole::institute));

        const auto secret = QCoro::waitFor(SecretStore::instance().read(QStringLiteral("tokenId")));
        QCOMPARE(int(secret.status), int(SecretStore::ReadStatus::Found));
        QCOMPARE(secret.value, token);
        QVERIFY(QCoro::waitFor(LocalStorageService::flush()));
        QFile prefs(LocalStorageService::filePath());
        QVERIFY(prefs.open(QIODevice::ReadOnly));
        QVERIFY(!prefs.readAll().contains(token.toUtf8()));

        const auto accounts = QCoro::waitFor(f.accounts()->users());
        QCOMPARE(accounts.size(), size_t(1));
        QCOMPARE(accounts.front().typeLogin, typeLogin);
        QCOMPARE(accounts.front().sessionId.value, token);
        // The next request of the new tree carries the new token.
        QCOMPARE(LocalStorageService::tokenGet(), token);
    }

    // The member's phone-code road of the demo: the code dialog signs the one
    // account in.
    void codeSignIn()
    {
        test::AuthFixture f;
        f.loadDemoFixtures();
        test::Tree tree;
        QTRY_VERIFY(tree.page<auth::LoginPage>());
        auto* page = tree.page<auth::LoginPage>();
        QTest::keyClicks(page->form()->identifierField()->edit(), QStringLiteral("9000000001"));
        QSignalSpy rebuilt(tree.root, &AppRoot::rebuilt);
        QSignalSpy told(tree.bootstrap()->notifier(), &AppAuthNotifier::changed);
        page->findChild<ui::ElevatedAsyncButton*>(QStringLiteral("sendOtpButton"))->click();
        QTRY_VERIFY(tree.modal());
        QTest::keyClicks(tree.modal()->findChild<auth::CodeEntryPage*>()->field()->input(), QStringLiteral("1234"));
        QTRY_COMPARE(tree.location(), QStringLiteral("/dashboard"));
        QTest::qWait(200);
        QCOMPARE(rebuilt.count(), 1);
        QCOMPARE(told.count(), 0);
        QCOMPARE(LocalStorageService::userIdGet(), QStringLiteral("64a000000000000000000001"));
        QCOMPARE(QCoro::waitFor(SecretStore::instance().read(QStringLiteral("tokenId"))).value, QStringLiteral("demo-member-token"));
    }
};

QTEST_MAIN(TstSignInEndToEnd)
#include "tst_sign_in_end_to_end.moc"
