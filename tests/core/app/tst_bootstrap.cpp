#include "core/app/bootstrap.h"
#include "core/app/restart.h"
#include "core/app/role_modules.h"
#include "core/layout/screen.h"
#include "core/routing/router.h"
#include "core/storage/local_storage_service.h"
#include "core/storage/record_database.h"
#include "support/profile/test_profile.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace vantel;

namespace {

AppBootstrap* bootstrapOf(AppRoot& root)
{
    auto* gate = qobject_cast<BootstrapGate*>(root.tree());
    return gate ? qobject_cast<AppBootstrap*>(gate->content()) : nullptr;
}

QString locationOf(AppRoot& root)
{
    auto* b = bootstrapOf(root);
    return b ? b->router()->currentLocation() : QString();
}

}  // namespace

class TestBootstrap : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The theme opens the accounts database; like the program, close it before exit.
    void cleanupTestCase() { DatabaseConfig::closeAll(); }


    void persistedRole_data()
    {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("insId");
        QTest::addColumn<int>("role");
        QTest::newRow("institute only") << "" << "ins-1" << int(AuthRole::institute);
        QTest::newRow("both: user wins") << "u1" << "ins-1" << int(AuthRole::user);
        QTest::newRow("none") << "" << "" << int(AuthRole::unauthenticated);
    }

    void persistedRole()
    {
        QFETCH(QString, username);
        QFETCH(QString, insId);
        QFETCH(int, role);
        test::TestProfile profile;
        LocalStorageService::stringSet(QStringLiteral("username"), username);  // written by other means
        LocalStorageService::stringSet(QStringLiteral("InsId"), insId);
        QCOMPARE(int(vantel::persistedRole()), role);
    }

    // Signed out the tree starts at /login; signing in as an institute lands on
    // the placeholder of /junction, which restarts into the institute tree.
    void restartIntoAnotherRole()
    {
        test::TestProfile profile;
        AppRoot root([](AppRoot*) { return new BootstrapGate; });
        root.resize(1200, 800);
        root.show();
        QTRY_COMPARE(locationOf(root), QStringLiteral("/login"));
        const int generation = root.generation();

        QCoro::waitFor(LocalStorageService::tokenSet(QStringLiteral("t")));
        LocalStorageService::insIdSet(QStringLiteral("ins-9"));  // the guard sends the sign-in page to /junction
        QTRY_VERIFY(root.generation() > generation);
        QTRY_COMPARE(locationOf(root), QStringLiteral("/junction"));
        QVERIFY(RoleModules::isLoaded(AuthRole::institute));
        QCOMPARE(bootstrapOf(root)->notifier()->role(), AuthRole::institute);
        QCOMPARE(AppAuthNotifier::current(), bootstrapOf(root)->notifier());
    }

    // A module unit that fails to load shows the start-up error; Retry loads again.
    void moduleFailureAndRetry()
    {
        test::TestProfile profile;
        LocalStorageService::adminIdSet(QStringLiteral("a1"));
        QCoro::waitFor(LocalStorageService::tokenSet(QStringLiteral("t")));
        RoleModules::setLoadFailure(AuthRole::admin, QStringLiteral("unit missing"));
        AppRoot root([](AppRoot*) { return new BootstrapGate; });
        root.show();
        auto* gate = qobject_cast<BootstrapGate*>(root.tree());
        QTRY_VERIFY(gate->content() && gate->content()->objectName() == QLatin1String("BootstrapErrorScreen"));
        QVERIFY(gate->content()->findChild<QLabel*>() != nullptr);

        RoleModules::setLoadFailure(AuthRole::admin, QString());
        gate->content()->findChild<QPushButton*>(QStringLiteral("retryButton"))->click();
        QTRY_COMPARE(locationOf(root), QStringLiteral("/admin"));
    }

    // Ten failing requests at once: one dialog; OK wipes the session and
    // restarts at /login.
    void oneSessionDialog()
    {
        test::TestProfile profile;
        LocalStorageService::userIdSet(QStringLiteral("u1"));
        QCoro::waitFor(LocalStorageService::tokenSet(QStringLiteral("t")));
        LocalStorageService::rawSet(QStringLiteral("theme.v2.mode"), "dark");
        AppRoot root([](AppRoot*) { return new BootstrapGate; });
        root.show();
        QTRY_COMPARE(locationOf(root), QStringLiteral("/dashboard"));
        for (int i = 0; i < 10; ++i)
            detach(SessionExpiredHandler::show());
        QWidget* dialog = nullptr;
        QTRY_VERIFY((dialog = root.window()->findChild<QWidget*>(QStringLiteral("SessionExpiredDialog"))) != nullptr);
        QCOMPARE(root.window()->findChildren<QWidget*>(QStringLiteral("SessionExpiredDialog")).size(), 1);
        QTest::keyClick(dialog, Qt::Key_Escape);  // refuses to close
        QVERIFY(dialog->isVisible());
        dialog->findChild<QPushButton*>()->click();
        QTRY_COMPARE(locationOf(root), QStringLiteral("/login"));
        QVERIFY(!SessionExpiredHandler::running());
        QCOMPARE(LocalStorageService::tokenGet(), QString());
        QCOMPARE(LocalStorageService::stringGet(QStringLiteral("theme.v2.mode")), QStringLiteral("dark"));
    }

    void designSizeAndBreakpoints()
    {
        QCOMPARE(parseDesignSize(QString()), QSizeF(1300, 900));
        QCOMPARE(parseDesignSize(QStringLiteral("{\"width\": 1440.0, \"height\": 1000.0}")), QSizeF(1440, 1000));
        for (const char* broken : {"{", "[1,2]", "{\"width\":\"x\",\"height\":5}", "{\"width\":0,\"height\":900}"})
            QCOMPARE(parseDesignSize(QString::fromLatin1(broken)), QSizeF(1300, 900));
        const QSizeF stored(1440, 1000);
        QCOMPARE(designSizeFor(576, stored), QSizeF(375, 812));
        QCOMPARE(designSizeFor(768, stored), QSizeF(600, 1024));
        QCOMPARE(designSizeFor(769, stored), stored);
        QCOMPARE(breakpointFor(576), Breakpoint::mobile);
        QCOMPARE(breakpointFor(768), Breakpoint::tablet);
        QCOMPARE(breakpointFor(1280), Breakpoint::desktop);
        QCOMPARE(breakpointFor(1281), Breakpoint::largeDesktop);
    }
};

QTEST_MAIN(TestBootstrap)
#include "tst_bootstrap.moc"
