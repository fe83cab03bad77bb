// The sign-in screens as a user drives them, offscreen: the button and the
// keyboard roads of the member form, one check per double submit of a code,
// the resend countdown on an injected clock, the resend only said after it
// succeeded, and the gating of the institute sign-up panels.

#include "auth/auth_fixture.h"
#include "auth/dialogs/code_entry.h"
#include "auth/dialogs/event_otp_verify.h"
#include "auth/dialogs/validate_otp.h"
#include "auth/pages/institute_signup_page.h"
#include "auth/pages/login_page.h"
#include "auth/widgets/auth_kit.h"
#include "auth/widgets/backgrounds.h"
#include "core/ui/theme/theme.h"
#include "core/async/latch.h"
#include "core/l10n/localization.h"
#include "core/storage/local_storage_service.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/otp_pin_field.h"
#include "core/ui/widgets/timer_widget_auth.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace vantel;
using test::Reply;

namespace {

ui::ElevatedAsyncButton* button(const QWidget* root, const char* name)
{
    return root->findChild<ui::ElevatedAsyncButton*>(QString::fromLatin1(name));
}

auth::PremiumTextField* field(const QWidget* root, const char* name)
{
    return root->findChild<auth::PremiumTextField*>(QString::fromLatin1(name));
}

// A fake steady clock for the countdowns made while it lives.
struct FakeClock {
    qint64 now = 1000;
    FakeClock() { ui::CountDownAuth::setClockForTests([this] { return now; }); }
    ~FakeClock() { ui::CountDownAuth::setClockForTests({}); }
};

}  // namespace

class TstSignInPages : public QObject {
    Q_OBJECT
private Q_SLOTS:

    // The button validates and counts an invalid form as a failed sign-in;
    // the keyboard validates and stops, or (the code road) sends as typed.
    void buttonAndKeyboardRoads()
    {
        test::AuthFixture f;
        test::Tree tree;
        QTRY_VERIFY(tree.page<auth::LoginPage>());
        auto* page = tree.page<auth::LoginPage>();

        // Code mode: "send_otp" with nothing typed.
        button(page, "sendOtpButton")->click();
        QTRY_VERIFY(tree.toastTitles().contains(tx("sww")));
        QCOMPARE(field(page, "identifierField")->errorText(), tx("mobile_number_required"));
        QCOMPARE(f.net.service.count("POST", "api/v3/auth/user-detail"), 0);
        // The done key sends the empty identifier; its failure has its own text.
        QTest::keyClick(field(page, "identifierField")->edit(), Qt::Key_Return);
        QTRY_VERIFY(tree.toastTitles().contains(tx("fail_to_send_otp")));
        QCOMPARE(f.net.service.count("POST", "api/v3/auth/user-detail"), 1);
        QCOMPARE(f.net.service.requests().last().body.at("userPhoneNumber").as_string(), "");

        // Password mode: the button shows the messages and "login_failed".
        page->findChild<auth::TextLink*>(QStringLiteral("toPasswordMode"))->tap();
        QTRY_VERIFY(field(page, "passwordField"));
        const int toasts = tree.toastTitles().size();
        QTest::keyClick(field(page, "passwordField")->edit(), Qt::Key_Return);
        QTest::qWait(50);
        QCOMPARE(field(page, "userNameField")->errorText(), tx("please_enter_username"));
        QCOMPARE(field(page, "passwordField")->errorText(), tx("please_enter_password"));
        QCOMPARE(tree.toastTitles().size(), toasts);  // the keyboard: no toast
        QVERIFY(!tree.modal());                        // and no progress dialog
        QCOMPARE(field(page, "passwordField")->shakeCount(), 1);
        button(page, "logInButton")->click();
        QTRY_VERIFY(tree.toastTitles().contains(tx("login_failed")));
        QCOMPARE(field(page, "passwordField")->shakeCount(), 1);  // the same message does not shake again
        QCOMPARE(f.net.service.count("POST", "api/v3/auth/login"), 0);

        // Typed text survives the switch back and forth.
        field(page, "userNameField")->setText(QStringLiteral("asha"));
        page->findChild<auth::TextLink*>(QStringLiteral("toCodeMode"))->tap();
        QTRY_VERIFY(field(page, "identifierField"));
        page->findChild<auth::TextLink*>(QStringLiteral("toPasswordMode"))->tap();
        QTRY_VERIFY(field(page, "userNameField"));
        QCOMPARE(field(page, "userNameField")->text(), QStringLiteral("asha"));
    }

    // A universal member is asked for a code; one without codes has nothing
    // to verify and stored nothing: a failed sign-in, no restart.
    void universalMembers()
    {
        test::AuthFixture f;
        test::Tree tree;
        QTRY_VERIFY(tree.page<auth::LoginPage>());
        auto* page = tree.page<auth::LoginPage>();
        page->findChild<auth::TextLink*>(QStringLiteral("toPasswordMode"))->tap();
        QTRY_VERIFY(field(page, "passwordField"));
        field(page, "userNameField")->setText(QStringLiteral("asha"));
        field(page, "passwordField")->setText(QStringLiteral("pw"));
        const int generation = tree.root->generation();

        f.net.service.on("POST", "api/v3/auth/login",
                         Reply::json(200, json::parse(std::string_view(
                                              R"({"user":{"_id":"u1","userLegalName":"A","username":"a","is_universal":true,"userPhoneNumber":9000000001}})"))));
        button(page, "logInButton")->click();
        QTRY_VERIFY(tree.toastTitles().contains(tx("login_failed")));
        QTest::qWait(100);
        QCOMPARE(tree.root->generation(), generation);
        QVERIFY(!tree.modal());

        f.net.service.on("POST", "api/v3/auth/login",
                         Reply::json(200, json::parse(std::string_view(
                                              R"({"user":{"_id":"u1","userLegalName":"A","username":"a","is_universal":true,"userPhoneNumber":9000000001},)"
                                              R"("code_arr":[{"phone":9000000001,"code":"1234"}]})"))));
        QTest::qWait(1100);  // the button's cooldown
        button(page, "logInButton")->click();
        QTRY_VERIFY(tree.modal());
        QCOMPARE(tree.modal()->findChild<ui::StyledLabel*>(QStringLiteral("sentTo"))->fullText(), QStringLiteral("9000000001"));
        QVERIFY(!tree.modal()->findChild<ui::CountDownAuth*>());  // handed-out codes: no resend
        QCOMPARE(tree.root->generation(), generation);
    }

    // The fourth digit and the verify button at once: one check.
    void oneCheckPerDoubleSubmit()
    {
        test::AuthFixture f;
        test::Tree tree;
        QTRY_VERIFY(tree.page<auth::LoginPage>());
        Reply slow = Reply::json(200, {{"message", "Invalid OTP"}});
        slow.delayMs = 300;
        f.net.service.on("POST", "api/v3/auth/user-detail-verify/*", slow);
        detach(auth::validateOtp(tree.page<auth::LoginPage>(), QStringLiteral("9000000001"), {}), "test");
        QTRY_VERIFY(tree.modal());
        auto* code = tree.modal()->findChild<auth::CodeEntryPage*>();
        QTest::keyClicks(code->field()->input(), QStringLiteral("1234"));
        QVERIFY(code->verifying());
        QCOMPARE(code->verifyButton()->text(), QStringLiteral("Verifying OTP..."));
        QVERIFY(!code->verifyButton()->isEnabled());
        code->verifyButton()->click();
        detach(code->submitOtp(QStringLiteral("1234")), "test");
        QTRY_VERIFY(!code->verifying());
        QCOMPARE(f.net.service.count("POST", "api/v3/auth/user-detail-verify/*"), 1);
        QVERIFY(code->field()->errorShown());
        QVERIFY(tree.toastTitles().contains(QStringLiteral("Incorrect OTP")));
        QVERIFY(tree.modal());  // stays open
    }

    // Handed-out codes: the last code that matches names the phone; a code
    // that matches none is refused without a request.
    void handedOutCodes()
    {
        test::AuthFixture f;
        test::Tree tree;
        QTRY_VERIFY(tree.page<auth::LoginPage>());
        f.net.service.on("POST", "api/v3/auth/user-detail-verify/*", Reply::json(200, {{"message", "Invalid OTP"}}));
        std::vector<AuthCodeArr> codes(2);
        codes[0].phone = 9000000001;
        codes[0].code = QStringLiteral("1111");
        codes[1].phone = 9000000002;
        codes[1].code = QStringLiteral("1111");
        detach(auth::validateOtp(tree.page<auth::LoginPage>(), QStringLiteral("9000000001"), codes), "test");
        QTRY_VERIFY(tree.modal());
        auto* code = tree.modal()->findChild<auth::CodeEntryPage*>();
        QTest::keyClicks(code->field()->input(), QStringLiteral("2222"));
        QTRY_VERIFY(!code->verifying());
        QVERIFY(code->field()->errorShown());
        QCOMPARE(f.net.service.count("POST", "api/v3/auth/user-detail-verify/*"), 0);
        code->controller()->clear();
        QTest::keyClicks(code->field()->input(), QStringLiteral("1111"));
        QTRY_COMPARE(f.net.service.count("POST", "api/v3/auth/user-detail-verify/*"), 1);
        QCOMPARE(f.net.service.requests().last().path, QStringLiteral("api/v3/auth/user-detail-verify/9000000002"));
        QCOMPARE(f.net.service.requests().last().queryValue("u_name"), QStringLiteral("9000000001"));
    }

    // The countdown reads an injected clock: m:ss of whole seconds left, the
    // resend link in the last second, a tap restarts it.
    void countdown()
    {
        FakeClock clock;
        int resent = 0;
        ui::CountDownAuth forty(40, [&] { ++resent; });
        QCOMPARE(forty.timeText(), QStringLiteral("0:40"));
        QVERIFY(!forty.showsResend());
        clock.now += 1;
        forty.refresh();
        QCOMPARE(forty.timeText(), QStringLiteral("0:39"));
        clock.now += 34'000;
        forty.refresh();
        QCOMPARE(forty.timeText(), QStringLiteral("0:05"));
        clock.now += 5'500;  // inside the last second
        forty.refresh();
        QCOMPARE(forty.timeText(), QStringLiteral("0:00"));
        QVERIFY(forty.showsResend());
        forty.resend();
        QCOMPARE(resent, 1);
        QCOMPARE(forty.timeText(), QStringLiteral("0:40"));
        QVERIFY(!forty.showsResend());
        ui::CountDownAuth ninety(90, {});
        QCOMPARE(ninety.timeText(), QStringLiteral("1:30"));
    }

    // The code cells: one report per complete code, digits only, no edits
    // while verifying.
    void codeCells()
    {
        QWidget host;
        auto* controller = ui::useOtpPinController(&host);
        QStringList completed;
        auto* cells = new ui::OtpPinField(controller, [&](const QString& c) { completed << c; }, false, QStringLiteral("Incorrect OTP"),
                                          QStringLiteral("Verifying OTP..."), QStringLiteral("OTP verification code"), &host);
        host.show();
        QTest::keyClicks(cells->input(), QStringLiteral("12"));
        QCOMPARE(cells->accessibilityHint(), QStringLiteral("Enter 2 more OTP digits"));
        QTest::keyClicks(cells->input(), QStringLiteral("3"));
        QVERIFY(completed.isEmpty());
        QTest::keyClicks(cells->input(), QStringLiteral("4"));
        QCOMPARE(completed, QStringList{QStringLiteral("1234")});
        QCOMPARE(cells->accessibilityHint(), QStringLiteral("OTP complete"));
        controller->clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("a9-8 7x6"));
        QTest::keySequence(cells->input(), QKeySequence::Paste);
        QCOMPARE(controller->text(), QStringLiteral("9876"));
        QCOMPARE(completed.size(), 2);
        cells->setVerifying(true);
        QVERIFY(cells->verifyingLineShown());
        QTest::keyClick(cells->input(), Qt::Key_Backspace);
        QCOMPARE(controller->text(), QStringLiteral("9876"));
        cells->setVerifying(false);
        QVERIFY(!cells->verifyingLineShown());
        controller->triggerError();
        QVERIFY(cells->errorShown());
        controller->clear();
        QVERIFY(!cells->errorShown());
    }

    // "Successfull Resend OTP" only once the new code was sent; the event
    // dialog asks the event call that sent the first code.
    void resendSaidAfterItSucceeded()
    {
        FakeClock clock;
        test::AuthFixture f;
        test::Tree tree;
        QTRY_VERIFY(tree.page<auth::LoginPage>());
        f.net.service.on("POST", "api/v3/auth/user-detail", Reply::json(500, {}));
        detach(auth::validateOtp(tree.page<auth::LoginPage>(), QStringLiteral("9000000001"), {}), "test");
        QTRY_VERIFY(tree.modal());
        auto* code = tree.modal()->findChild<auth::CodeEntryPage*>();
        clock.now += 41'000;
        code->countdown()->refresh();
        QVERIFY(code->countdown()->showsResend());
        code->countdown()->resend();
        QTRY_VERIFY(tree.toastTitles().contains(tx("fail_to_send_otp")));
        QVERIFY(!tree.toastTitles().contains(QStringLiteral("Successfull Resend OTP")));
        f.net.service.on("POST", "api/v3/auth/user-detail", Reply::json(200, {{"access", true}}));
        code->countdown()->resend();
        QTRY_VERIFY(tree.toastTitles().contains(QStringLiteral("Successfull Resend OTP")));
        tree.modal()->dismiss();
        QTRY_VERIFY(!tree.modal());

        f.net.service.on("POST", "api/v2/event/dashboard/login", Reply::json(200, {{"access", true}, {"message", "sent"}}));
        f.net.service.clearRequests();
        detach(auth::eventOtpVerify(tree.page<auth::LoginPage>(), QStringLiteral("a@x.org"), std::nullopt), "test");
        QTRY_VERIFY(tree.modal());
        code = tree.modal()->findChild<auth::CodeEntryPage*>();
        QCOMPARE(code->countdown()->timeText(), QStringLiteral("1:30"));
        code->countdown()->resend();
        QTRY_COMPARE(f.net.service.count("POST", "api/v2/event/dashboard/login"), 1);
        QCOMPARE(f.net.service.count("POST", "api/v3/auth/user-detail"), 0);
        QCOMPARE(f.net.service.requests().last().body.at("email").as_string(), "a@x.org");
    }

    // The sign-up panels open one after the other.
    void signUpPanelGating()
    {
        test::AuthFixture f;
        test::Tree tree;
        QTRY_VERIFY(tree.router());
        tree.router()->go(QStringLiteral("/ins-signup"));
        QTRY_VERIFY(tree.page<auth::InstituteSignupPage>());
        auto* page = tree.page<auth::InstituteSignupPage>();
        auto* phonePanel = page->findChild<QWidget*>(QStringLiteral("phonePanel"));
        auto* typePanel = page->findChild<QWidget*>(QStringLiteral("typePanel"));
        auto* registrationPanel = page->findChild<QWidget*>(QStringLiteral("registrationPanel"));
        QVERIFY(phonePanel->isEnabled() && !typePanel->isEnabled() && !registrationPanel->isEnabled());
        QVERIFY(page->confirmButton()->isHidden());

        // The code step: sent, checked, the panel locks as "Verified".
        f.net.service.on("POST", "api/v3/auth/ins-detail", Reply::json(200, {}));
        f.net.service.on("POST", "api/v3/auth/ins-detail-verify/*", Reply::json(200, {{"message", "OTP verified"}}));
        field(page, "phoneField")->setText(QStringLiteral("09000000008"));
        button(page, "sendOtpButton")->click();
        QTRY_VERIFY(tree.modal());
        QTest::keyClicks(tree.modal()->findChild<auth::CodeEntryPage*>()->field()->input(), QStringLiteral("4321"));
        QTRY_COMPARE(page->verifiedPhone(), std::optional<QString>(QStringLiteral("09000000008")));
        QVERIFY(!phonePanel->isEnabled() && typePanel->isEnabled() && !registrationPanel->isEnabled());
        QCOMPARE(button(page, "sendOtpButton")->text(), QStringLiteral("Verified"));

        page->chooseType(QStringLiteral("Events"));
        QVERIFY(registrationPanel->isEnabled());
        QVERIFY(!page->confirmButton()->isHidden());
        page->chooseCategory();  // clears the type: the registration closes again
        QVERIFY(!page->chosenType());
        QVERIFY(!registrationPanel->isEnabled());
        QVERIFY(page->confirmButton()->isHidden());
        page->chooseType(QStringLiteral("Events"));  // the category stays open
        QCOMPARE(page->openCategory(), QStringLiteral("Educational Institutions"));
        page->chooseType(QStringLiteral("Gym"));  // closes it
        QVERIFY(page->openCategory().isEmpty());
        page->chooseCategory();
        page->chooseType(auth::InstituteSignupPage::instituteKinds().at(4));
        const RegisterIns reg = page->registration();
        QCOMPARE(reg.insType, QStringLiteral("Polytechnic Institute "));
        QCOMPARE(reg.insPhoneNumber, QStringLiteral("9000000008"));  // the leading zero goes
        QCOMPARE(reg.insMode, QStringLiteral("Both"));
        QCOMPARE(reg.insMobileStatus, QStringLiteral("approved"));

        // An invalid registration sends nothing and says so.
        button(page, "registerButton")->click();
        QTRY_VERIFY(tree.toastTitles().contains(QStringLiteral("Failed to Register")));
        QCOMPARE(f.net.service.count("POST", "api/v3/auth/ins/register"), 0);
        auto* pin = page->findChild<ui::EditTextFormField*>(QStringLiteral("pincodeField"));
        QTest::keyClicks(pin->input(), QStringLiteral("41 10-01"));
        QCOMPARE(pin->text(), QStringLiteral("411001"));
    }

    // The ring behind the wide sign-in page: the same 600 dashes at every
    // start, the pointer's glow and parallax, gradients made only when the
    // size or the brightness changes.
    void backgroundRing()
    {
        const auto ring = auth::generateParticles();
        const auto again = auth::generateParticles();
        QCOMPARE(ring.size(), size_t(600));
        for (size_t i = 0; i < ring.size(); ++i) {
            QCOMPARE(ring[i].angle, again[i].angle);
            QCOMPARE(ring[i].color, again[i].color);
            QVERIFY(ring[i].orbit >= 0.16 && ring[i].orbit < 1.02);
            QVERIFY(ring[i].opacity >= 0 && ring[i].opacity < 0.6);
            if (ring[i].orbit < 0.3)  // the inner fade
                QVERIFY(ring[i].opacity <= 0.6 * (ring[i].orbit - 0.16) / 0.14 + 1e-9);
        }
        using P = auth::AntigravityBurstPainter;
        QCOMPARE(P::dashAlpha(0.3, QPointF(10, 10), QPointF(10, 10)), 0.55);
        QCOMPARE(P::dashAlpha(0.3, QPointF(150, 10), QPointF(10, 10)), 0.3);
        QCOMPARE(P::dashAlpha(0.3, QPointF(10, 10), std::nullopt), 0.3);

        auth::PointerPosition pointer;
        auth::AntigravityBackground bg(&pointer);
        pointer.setValue(QPointF(400, 300));
        bg.onTick();  // no size yet: nothing moves
        QCOMPARE(bg.mouse().parallax, QPointF());
        bg.resize(400, 300);
        bg.grab();
        bg.grab();
        QCOMPARE(bg.shaderBuilds(), 1);
        bg.onTick();
        QCOMPARE(bg.mouse().parallax, QPointF(12, 9));  // 6 % of the way to (200, 150)
        pointer.setValue(std::nullopt);
        bg.onTick();
        QCOMPARE(bg.mouse().parallax, QPointF(12, 9) * 0.94);  // back toward zero
        bg.resize(500, 300);
        bg.grab();
        QCOMPARE(bg.shaderBuilds(), 2);
        ui::applyTheme(ui::CustomAppTheme::darkTheme());
        bg.grab();
        QCOMPARE(bg.shaderBuilds(), 3);
        ui::applyTheme(ui::CustomAppTheme::lightTheme());
    }

    // The stored sign-in road leads on, and the page it leads to clears it.
    void loginFlowForwards()
    {
        test::AuthFixture f;
        LocalStorageService::loginFlowSet(QStringLiteral("Event"));
        test::Tree tree;
        QTRY_COMPARE(tree.location(), QStringLiteral("/event-login?insId="));
        QTRY_COMPARE(LocalStorageService::loginFlowGet(), QString());
    }
};


QTEST_MAIN(TstSignInPages)
#include "tst_sign_in_pages.moc"
