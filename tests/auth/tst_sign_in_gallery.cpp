// The sign-in screens at a glance, in the light and the dark theme, written
// as PNG files to <build>/gallery/sign-in/ for a reviewer to look at.

#include "support/gallery/gallery_dir.h"
#include "auth/dialogs/forgot_password.h"
#include "auth/dialogs/ins_auth_pop.h"
#include "auth/dialogs/validate_otp.h"
#include "auth/pages/event_login_page.h"
#include "auth/pages/institute_signup_page.h"
#include "auth/pages/login_page.h"
#include "auth/pages/society_login_page.h"
#include "auth/widgets/auth_kit.h"
#include "auth/widgets/backgrounds.h"
#include "core/async/latch.h"
#include "core/ui/theme/theme.h"
#include "auth/auth_fixture.h"

#include <QDir>

using namespace vantel;

namespace {

QString outDir() { return vantel::test::galleryDir(QStringLiteral("sign-in")); }

void shoot(QWidget& window, const QString& name)
{
    QTest::qWait(60);
    for (auto* bg : window.findChildren<auth::AntigravityBackground*>())
        bg->setControllerValue(0.12);
    for (auto* panel : window.findChildren<auth::LoginGlassPanel*>())
        panel->refreshBackdrop();
    QCoreApplication::processEvents();
    const QString scheme = ui::currentTheme().isDark() ? QStringLiteral("dark") : QStringLiteral("light");
    QVERIFY(window.grab().save(outDir() + u'/' + name + u'-' + scheme + QStringLiteral(".png")));
}

}  // namespace

class TstSignInGallery : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void screens_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void screens()
    {
        QFETCH(bool, dark);
        ui::applyTheme(dark ? ui::CustomAppTheme::darkTheme() : ui::CustomAppTheme::lightTheme());
        test::AuthFixture f;
        f.loadDemoFixtures();
        test::Tree tree;
        QTRY_VERIFY(tree.page<auth::LoginPage>());
        shoot(tree.window, QStringLiteral("login-wide"));

        auto* login = tree.page<auth::LoginPage>();
        login->form()->sendCodeByButton();  // empty: the field's message
        shoot(tree.window, QStringLiteral("login-code-error"));
        tree.window.findChild<auth::TextLink*>(QStringLiteral("toPasswordMode"))->tap();
        QTRY_VERIFY(login->form()->passwordField());
        shoot(tree.window, QStringLiteral("login-password"));
        tree.window.findChild<auth::AuthTabs*>(QStringLiteral("loginTabs"))->select(1);
        shoot(tree.window, QStringLiteral("login-institute"));

        tree.window.resize(700, 860);
        QTRY_VERIFY(tree.page<auth::LoginPage>()->compact());
        shoot(tree.window, QStringLiteral("login-compact"));
        tree.window.resize(1300, 860);

        detach(auth::validateOtp(login, QStringLiteral("9000000001"), {}), "gallery");
        QTRY_VERIFY(tree.modal());
        shoot(tree.window, QStringLiteral("dialog-code"));
        tree.modal()->dismiss();

        std::vector<AuthAccount> accounts(2);
        accounts[0].user.id = QStringLiteral("a");
        accounts[0].user.userLegalName = QStringLiteral("Asha Kulkarni");
        accounts[0].user.username = QStringLiteral("asha.k");
        accounts[0].user.loginTypeValidate = QStringLiteral("EVENT_USER");
        accounts[1].user.id = QStringLiteral("b");
        accounts[1].user.affiliationName = QStringLiteral("Shree Education Trust");
        accounts[1].user.affiliationUsername = QStringLiteral("shree.trust");
        detach([](QWidget* ctx, std::vector<AuthAccount> a) -> QCoro::Task<> {
            co_await auth::showDialogStack(ctx, [a](auth::DialogStack*) { return auth::choiceAuthAccountPage(a); });
        }(login, accounts), "gallery");
        QTRY_VERIFY(tree.modal());
        shoot(tree.window, QStringLiteral("dialog-accounts"));
        tree.modal()->dismiss();

        detach(auth::forgotPasswordPop(login), "gallery");
        QTRY_VERIFY(tree.modal());
        shoot(tree.window, QStringLiteral("dialog-forgot"));
        tree.modal()->dismiss();

        detach([](QWidget* ctx) -> QCoro::Task<> { co_await auth::validateInsAuthPop(ctx, QStringLiteral("i1")); }(login),
               "gallery");
        QTRY_VERIFY(tree.modal());
        shoot(tree.window, QStringLiteral("dialog-institute-password"));
        tree.modal()->dismiss();

        tree.router()->go(QStringLiteral("/society-login"));
        QTRY_VERIFY(tree.page<auth::SocietyLoginPage>());
        shoot(tree.window, QStringLiteral("society"));

        tree.router()->go(QStringLiteral("/event-login"));
        QTRY_VERIFY(tree.page<auth::EventLoginPage>());
        QTest::qWait(300);  // the country list
        shoot(tree.window, QStringLiteral("event-signup"));
        tree.window.findChild<auth::AuthTabs*>(QStringLiteral("eventTabs"))->select(2);
        shoot(tree.window, QStringLiteral("event-staff"));

        tree.router()->go(QStringLiteral("/ins-signup"));
        QTRY_VERIFY(tree.page<auth::InstituteSignupPage>());
        auto* signup = tree.page<auth::InstituteSignupPage>();
        signup->phoneVerified(QStringLiteral("9000000001"));
        signup->chooseCategory();
        signup->chooseType(QStringLiteral("K-12"));
        shoot(tree.window, QStringLiteral("signup"));

        tree.router()->go(QStringLiteral("/form-collection-success"));
        QTRY_VERIFY(tree.location() == QLatin1String("/form-collection-success"));
        shoot(tree.window, QStringLiteral("collection-success"));
    }
};

QTEST_MAIN(TstSignInGallery)
#include "tst_sign_in_gallery.moc"
