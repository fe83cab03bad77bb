// The applicant's verification card against the stand-in: the states the
// card moves through on the identity-number and the phone-or-e-mail roads,
// a collection form verified as soon as its contact is proven, earlier fees
// that undo the choice of an account, and re-apply checks that fail or
// refuse.

#include "forms/verification/verification_fixture.h"

#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/dropdowns.h"
#include "core/ui/widgets/fields.h"
#include "forms/verification/enrollment_verification_section.h"

#include <QLineEdit>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;

namespace {

VerificationInputs admissionInputs()
{
    VerificationInputs in;
    in.applicationId = u"app1"_s;
    in.applicationType = u"Promote Application"_s;
    in.instituteId = u"ins1"_s;
    in.enrollmentOn = true;
    in.identityFieldKey = u"studentAadharNumber"_s;
    in.admissionId = u"adm1"_s;
    in.admissionApplication = true;
    return in;
}

VerificationInputs collectionInputs()
{
    VerificationInputs in = admissionInputs();
    in.applicationType = u"COLLECTION_FORM"_s;
    in.collectionForm = true;
    in.admissionApplication = false;
    return in;
}

bool readOnly(ui::EditTextFormField* f) { return static_cast<QLineEdit*>(f->input())->isReadOnly(); }

void typeInto(ui::EditTextFormField* f, const QString& text)
{
    auto* line = static_cast<QLineEdit*>(f->input());
    line->setFocus();
    QTest::keyClicks(line, text);
}

struct Card : VerificationHost {
    VerificationState state;
    EnrollmentVerificationSection* card;
    explicit Card(VerificationInputs in)
    {
        card = new EnrollmentVerificationSection(scope(), std::move(in), &state);
        add(card);
    }
    // The card is rebuilt after a change: wait for the rebuilt parts.
    template <class F>
    bool waitFor(F f)
    {
        return QTest::qWaitFor(f, 5000);
    }
    void verifyIdentity(const QString& number = u"123412341234"_s)
    {
        typeInto(card->identityField(), number);
        card->verifyButton()->click();
    }
    void getOtp(const QString& contact)
    {
        typeInto(card->phoneField(), contact);
        card->getOtpButton()->click();
    }
    // What the card shows, as one line.
    QString shown() const
    {
        QStringList parts;
        if (auto* f = card->identityField(); f && f->isVisibleTo(card))
            parts << (readOnly(f) ? u"identity(ro)"_s : u"identity"_s);
        if (card->verifyButton())
            parts << u"verify"_s;
        if (auto* f = card->phoneField(); f && f->isVisibleTo(card))
            parts << (readOnly(f) ? u"phone(ro)="_s : u"phone="_s) + f->text();
        if (card->getOtpButton())
            parts << u"get_otp"_s;
        if (auto* l = card->existingAccountList())
            parts << u"accounts:"_s + QString::number(l->labels().size());
        if (auto* l = card->authAccountList())
            parts << u"auth:"_s + QString::number(l->labels().size());
        if (auto* line = qobject_cast<QLabel*>(card->applyAsNewUserLine()))
            parts << u"new:"_s + line->text().left(8);
        if (state.verified())
            parts << u"verified"_s;
        return parts.join(u' ');
    }
};

}  // namespace

class TstVerificationCard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void states_data();
    void states();
    void feesOwedUndoTheChoice();
    void failedOrRefusedReApplyCheck_data();
    void failedOrRefusedReApplyCheck();
    void phoneShownMaskedInTheIdentityCodeDialog();
};

void TstVerificationCard::states_data()
{
    QTest::addColumn<bool>("collection");
    QTest::addColumn<QString>("road");      // what the applicant does
    QTest::addColumn<QByteArray>("verify");  // the answer to the identity code, when the road reaches it
    QTest::addColumn<QString>("expected");

    const QByteArray accounts;  // none: the fixture's two accounts
    QTest::newRow("start") << false << u""_s << accounts << u"identity verify"_s;
    QTest::newRow("no phone on record") << false << u"unknown number"_s << accounts
                                        << u"identity(ro) phone= get_otp"_s;
    QTest::newRow("identity proven") << false << u"identity"_s << accounts
                                     << u"identity(ro) accounts:2 new:Not your"_s;
    QTest::newRow("identity proven, no accounts")
        << false << u"identity"_s << QByteArray(R"({"message":"OTP Verified","accounts":[]})")
        << u"identity(ro) phone(ro)=9876500000 new:No user "_s;
    QTest::newRow("phone proven") << false << u"unknown number, phone"_s << accounts
                                  << u"identity(ro) phone(ro)=9000000001 auth:1 new:Not your"_s;
    QTest::newRow("collection start") << true << u""_s << accounts << u"phone= get_otp"_s;
    // A collection form needs no choice once its contact is proven.
    QTest::newRow("collection proven") << true << u"phone"_s << accounts << u"phone(ro)=9000000001 new:Not your verified"_s;
}

void TstVerificationCard::states()
{
    QFETCH(bool, collection);
    QFETCH(QString, road);
    QFETCH(QByteArray, verify);
    QFETCH(QString, expected);

    Card c(collection ? collectionInputs() : admissionInputs());
    if (!verify.isEmpty())
        c.service().on("POST", u"api/v3/auth/aadhar-detail-verify-search/*"_s, Reply::json(200, json::parse(verify)));
    if (road.startsWith(u"unknown number")) {
        c.service().on("POST", u"api/v3/auth/aadhar-detail"_s, jsonReply(R"({"message":"Aadhar Authentication Failed"})"));
        c.verifyIdentity();
        QVERIFY(c.waitFor([&] { return c.card->phoneField() != nullptr; }));
        QVERIFY(c.state.foundAccounts() && c.state.foundAccounts()->empty());
    }
    if (road == u"identity") {
        c.verifyIdentity();
        QVERIFY(c.enterCode());
        QVERIFY(c.waitFor([&] { return c.state.authAccounts().has_value(); }));
        QCOMPARE(c.state.phoneText(), u"9876500000"_s);
    }
    if (road.endsWith(u"phone")) {
        c.getOtp(u"9000 000001"_s);  // spaces never reach the entry
        QVERIFY(c.enterCode());
        QVERIFY(c.waitFor([&] { return c.state.authAccounts().has_value(); }));
        QVERIFY(c.state.foundAccounts() && c.state.foundAccounts()->empty());
    }
    QVERIFY(c.waitFor([&] { return c.shown() == expected; }));
    QCOMPARE(c.shown(), expected);
    QVERIFY(c.noModal());
}

void TstVerificationCard::feesOwedUndoTheChoice()
{
    Card c(admissionInputs());
    c.verifyIdentity();
    QVERIFY(c.enterCode());
    QVERIFY(c.waitFor([&] { return c.card->existingAccountList() != nullptr; }));

    // The student's account owes fees: the choice is undone.
    c.card->existingAccountList()->choose(0);
    QVERIFY(c.waitForToast(u"Clear Your Dues Rs. 1500 | You have pending fees"_s));
    QVERIFY(!c.state.selectedAccount());
    QVERIFY(!c.state.verified());
    QCOMPARE(c.service().count("PATCH", u"api/v3/admission/st81/previous/adm1/applicable"_s), 1);

    // An account that is not a student's is taken without a look at fees.
    c.card->existingAccountList()->choose(1);
    QVERIFY(c.waitFor([&] { return c.state.verified(); }));
    QCOMPARE(c.state.selectedAccount()->id, u"u82"_s);
    QCOMPARE(c.service().count("PATCH", u"api/v3/admission/*/previous/*/applicable"_s), 1);
}

void TstVerificationCard::failedOrRefusedReApplyCheck_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("toast");
    QTest::newRow("service failure") << 500 << QByteArray("{}") << u"Something went wrong"_s;
    QTest::newRow("answer without its flag") << 200 << QByteArray("{}") << u"Something went wrong"_s;
    QTest::newRow("refused") << 200 << QByteArray(R"({"denied": true})")
                             << u"Already Applied | You have already applied for this application with 9876500000"_s;
}

void TstVerificationCard::failedOrRefusedReApplyCheck()
{
    QFETCH(int, status);
    QFETCH(QByteArray, answer);
    QFETCH(QString, toast);
    Card c(admissionInputs());
    c.service().on("POST", u"api/v3/admission/*/user/*/apply/valid/query"_s, Reply::json(status, json::parse(answer)));
    c.verifyIdentity();
    QVERIFY(c.waitForToast(toast));
    if (status == 200 && answer == "{}")
        QVERIFY(!c.toasts().join(u'\n').contains(u"Already Applied"_s));
    // No code dialog, nothing found: the applicant may try again.
    QTest::qWait(50);
    QVERIFY(c.noModal());
    QVERIFY(!c.state.foundAccounts());
    QVERIFY(c.card->verifyButton());
}

void TstVerificationCard::phoneShownMaskedInTheIdentityCodeDialog()
{
    struct Case {
        QString phone;
        QString shown;
    };
    for (const Case& k : {Case{u"9876500000"_s, u" ******0000"_s}, Case{u"1234567"_s, u" ******"_s}})
        QCOMPARE(account_texts::maskedPhoneEnding(k.phone), k.shown);

    Card c(admissionInputs());
    c.verifyIdentity();
    auto* dialog = c.inTopModal<VerificationCodeDialog>();
    QVERIFY(dialog);
    auto* contact = c.topModal()->findChild<QLabel*>(u"codeContact"_s);
    QVERIFY(contact);
    QCOMPARE(contact->text(), u"0000"_s);
    // A wrong code keeps the dialog open for another try.
    c.service().on("POST", u"api/v3/auth/aadhar-detail-verify-search/*"_s, jsonReply(R"({"message":"Invalid OTP"})"));
    dialog->submit(u"9999"_s);
    QVERIFY(c.waitForToast(u"Incorrect OTP"_s));
    QVERIFY(QTest::qWaitFor([&] { return !dialog->checking(); }));
    QVERIFY(!c.noModal());
    QVERIFY(!c.state.foundAccounts());
}

QTEST_MAIN(TstVerificationCard)
#include "tst_verification_card.moc"
