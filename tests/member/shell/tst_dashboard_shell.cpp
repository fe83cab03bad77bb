// The member's dashboard shell as a user meets it, in the program's tree on
// the stand-in service's demo member: the board's widths, tiles, badge and
// actions, log-out and the switch to an administered institute (one restart
// each), and the member page's first designation.

#include "support/gallery/gallery_dir.h"
#include "auth/auth_fixture.h"
#include "core/env/app_env.h"
#include "core/storage/local_storage_service.h"
#include "core/l10n/localization.h"
#include "member/shell/board_page.h"
#include "member/shell/designation_grid.h"
#include "member/shell/dashboard_pannel_page.h"
#include "member/shell/member_page.h"

#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

using namespace vantel;
using namespace Qt::StringLiterals;

namespace {
const QString kUser = u"64a000000000000000000001"_s;

void signedInMember()
{
    LocalStorageService::userIdSet(kUser);
    QCoro::waitFor(LocalStorageService::tokenSet(u"demo-member-token"_s));
}

void click(QWidget* w)
{
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

void shot(QWidget& window, const QString& name)
{
    window.grab().save(vantel::test::galleryDir(u"dashboard"_s) + u'/' + name + u".png"_s);
}
}  // namespace

class TstDashboardShell : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void widthsBadgeAndPanel()
    {
        test::AuthFixture f;
        f.loadDemoFixtures();
        signedInMember();
        test::Tree tree(QSize(769, 820));
        QTRY_VERIFY(tree.page<BoardPage>());
        auto* board = tree.page<BoardPage>();
        QTRY_VERIFY(board->wide());
        QVERIFY(!board->appBar()->isVisible());
        QVERIFY(board->sidebar()->drawer()->isVisible());
        // The count reaches the notification tile only.
        QTRY_COMPARE(board->sidebar()->drawer()->item(u"notification"_s)->badgeText(), u"5"_s);
        QCOMPARE(board->sidebar()->drawer()->item(u"member"_s)->badgeText(), QString());
        QTRY_VERIFY(tree.window.findChild<StudentStaffYourDesignation*>());
        tree.window.resize(1300, 820);
        QTest::qWait(300);
        shot(tree.window, u"board-wide"_s);

        tree.window.resize(768, 820);
        QTRY_COMPARE(tree.window.width(), 768);
        QTRY_VERIFY(!board->wide());
        QVERIFY(board->appBar()->isVisible());
        QVERIFY(!board->sidebar()->drawer()->isVisible());
        QVERIFY(!tree.page<DashboardPannelPage>()->topBar()->isVisible());
        SideDrawer* drawer = board->openDrawer();
        QVERIFY(drawer->compact());
        QTest::qWait(100);
        shot(tree.window, u"board-narrow-drawer"_s);
    }

    // The support user has no "support" tile; the later tiles keep their actions.
    void supportUserTiles()
    {
        test::AuthFixture f;
        f.loadDemoFixtures();
        signedInMember();
        AppEnv env = AppEnv::instance();
        env.supportUserId = kUser;
        AppEnv::setInstance(env);
        test::Tree tree;
        QTRY_VERIFY(tree.page<BoardPage>());
        auto* board = tree.page<BoardPage>();
        QTRY_VERIFY(!board->sidebar()->drawer()->item(u"support"_s));
        QCOMPARE(int(board->sidebar()->drawer()->tiles().size()), 10);
        // The role, with its institute, has arrived once the designations show.
        QTRY_VERIFY(tree.window.findChild<StudentStaffYourDesignation*>());
        board->sidebar()->drawer()->item(u"settings"_s)->onTap();
        QTRY_COMPARE(tree.location(), u"/settings"_s);
        board->sidebar()->drawer()->item(u"institute"_s)->onTap();  // the demo role has an institute
        QTest::qWait(100);
        QCOMPARE(tree.toastTitles(), QStringList{});
        QCOMPARE(tree.location(), u"/settings"_s);
    }

    // Collapsing and extending never run the selected tile's action again.
    void collapseRunsNoAction()
    {
        test::AuthFixture f;
        f.loadDemoFixtures();
        signedInMember();
        test::Tree tree;
        QTRY_VERIFY(tree.page<BoardPage>());
        QTRY_COMPARE(tree.page<BoardPage>()->sidebar()->drawer()->item(u"notification"_s)->badgeText(), u"5"_s);
        SideDrawer* drawer = tree.page<BoardPage>()->sidebar()->drawer();
        drawer->item(u"log_out"_s)->onTap();
        QTRY_VERIFY(tree.modal());
        click(tree.modal()->findChild<QPushButton*>(u"cancelButton"_s));
        QTRY_VERIFY(!tree.modal());
        auto* menu = drawer->findChild<QToolButton*>(u"sidebarMenuButton"_s);
        click(menu);
        QTest::qWait(300);
        QVERIFY(!tree.modal());
        QCOMPARE(LocalStorageService::isExtendedSideMenuGet(), u"false"_s);
        QCOMPARE(drawer->width(), drawer->targetWidth());
        click(menu);
        QTest::qWait(300);
        QVERIFY(!tree.modal());
        QCOMPARE(LocalStorageService::isExtendedSideMenuGet(), u"true"_s);
    }

    void logOutKeepsThemeAndAddresses()
    {
        test::AuthFixture f;
        f.loadDemoFixtures();
        signedInMember();
        LocalStorageService::stringSet(u"themeId"_s, u"2"_s);
        LocalStorageService::stringSet(u"CustomBaseUrlV1"_s, f.net.service.base(u"v1"_s));
        test::Tree tree;
        QTRY_VERIFY(tree.page<BoardPage>());
        QSignalSpy rebuilt(tree.root, &AppRoot::rebuilt);
        QSignalSpy told(tree.bootstrap()->notifier(), &AppAuthNotifier::changed);
        tree.page<BoardPage>()->sidebar()->drawer()->item(u"log_out"_s)->onTap();
        QTRY_VERIFY(tree.modal());
        click(tree.modal()->findChild<QPushButton*>(u"confirmButton"_s));
        QTRY_COMPARE(tree.location(), u"/login"_s);
        QTest::qWait(200);
        QCOMPARE(rebuilt.count(), 1);
        QCOMPARE(told.count(), 0);
        QCOMPARE(LocalStorageService::userIdGet(), QString());
        QCOMPARE(LocalStorageService::stringGet(u"themeId"_s), u"2"_s);
        QCOMPARE(LocalStorageService::customBaseUrlV1Get(), f.net.service.base(u"v1"_s));
    }

    // The panel's administered institute: id, the member to lead back to and
    // the token in one go, then one restart into the institute's board.
    void adminSwitchRestartsOnce()
    {
        test::AuthFixture f;
        f.loadDemoFixtures();
        signedInMember();
        test::Tree tree;
        QTRY_VERIFY(tree.window.findChild<QWidget*>(u"admin:64a000000000000000000101"_s));
        QSignalSpy rebuilt(tree.root, &AppRoot::rebuilt);
        QSignalSpy told(tree.bootstrap()->notifier(), &AppAuthNotifier::changed);
        click(tree.window.findChild<QWidget*>(u"admin:64a000000000000000000101"_s));
        QTRY_COMPARE(rebuilt.count(), 1);
        QTest::qWait(300);
        QCOMPARE(rebuilt.count(), 1);
        QCOMPARE(told.count(), 0);
        QCOMPARE(LocalStorageService::insIdGet(), u"64a000000000000000000101"_s);
        QCOMPARE(LocalStorageService::backToUserIdGet(), kUser);
        QCOMPARE(LocalStorageService::tokenGet(), u"demo-institute-token"_s);
        QTRY_COMPARE(tree.location(), u"/junction"_s);
    }

    // "/staticInfo" opens the first designation; a fallback location stays;
    // back without a page below goes to the dashboard.
    void memberPageFirstDesignation()
    {
        test::AuthFixture f;
        f.loadDemoFixtures();
        signedInMember();
        test::Tree tree;
        QTRY_VERIFY(tree.page<BoardPage>());
        tree.router()->go(u"/staticInfo"_s);
        QTRY_COMPARE(tree.location(), u"/department/64a000000000000000000901"_s);
        auto* page = tree.page<MemberPage>();
        QTRY_COMPARE(page->currentRow().title, u"department_head"_s);
        QTest::qWait(200);
        shot(tree.window, u"member-page"_s);

        tree.router()->go(u"/reports"_s);
        QTRY_COMPARE(page->currentRow().title, u"reports"_s);
        QTest::qWait(300);
        QCOMPARE(tree.location(), u"/reports"_s);
        click(page->findChild<QWidget*>(u"BackButton"_s));
        QTRY_COMPARE(tree.location(), u"/dashboard"_s);
    }

    // From the designation selector to the switcher, then to the student
    // account: the active role changes on the service only (no restart) and
    // the member page opens the student's class.
    void switchToTheStudentAccount()
    {
        test::AuthFixture f;
        f.loadDemoFixtures();
        signedInMember();
        test::Tree tree;
        QTRY_VERIFY(tree.page<BoardPage>());
        tree.router()->go(u"/staticInfo"_s);
        QTRY_COMPARE(tree.location(), u"/department/64a000000000000000000901"_s);
        QSignalSpy rebuilt(tree.root, &AppRoot::rebuilt);
        click(tree.page<MemberPage>()->findChild<QWidget*>(u"DesignationSelector"_s));
        QTRY_VERIFY(tree.modal() && tree.modal()->findChild<StudentStaffDesignationGrid*>());
        QTest::qWait(200);
        shot(tree.window, u"staff-designations"_s);
        QToolButton* switchButton = nullptr;
        for (auto* b : tree.modal()->findChildren<QToolButton*>())
            if (b->toolTip() == tx("switch_account"))
                switchButton = b;
        click(switchButton);
        QTRY_VERIFY(tree.window.findChild<QWidget*>(u"account:64a000000000000000000301"_s));
        QTest::qWait(200);
        shot(tree.window, u"account-switch"_s);
        QVERIFY(tree.window.findChild<QWidget*>(u"account:64a000000000000000000201"_s)->property("activeAccount").toBool());
        click(tree.window.findChild<QWidget*>(u"account:64a000000000000000000301"_s));
        QTRY_COMPARE(tree.location(), u"/student-class/64a000000000000000000301/64a000000000000000000601"_s);
        QTRY_VERIFY(!tree.modal());
        QCOMPARE(rebuilt.count(), 0);
        QCOMPARE(LocalStorageService::userIdGet(), kUser);
    }
};

QTEST_MAIN(TstDashboardShell)
#include "tst_dashboard_shell.moc"
