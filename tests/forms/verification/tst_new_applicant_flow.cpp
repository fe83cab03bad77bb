// The new applicant's account choice against the stand-in: the identity
// entries the institute asks for, the lookup, the sheet of found accounts
// (contacts masked), the code that proves the contact, the reason asked
// only when accounts were found, what the choice does to the page's state,
// and re-apply checks that fail or refuse.

#include "forms/verification/verification_fixture.h"

#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/display.h"
#include "core/ui/widgets/dropdowns.h"
#include "core/ui/widgets/fields.h"
#include "forms/form_test_support.h"
#include "forms/verification/new_applicant_flow.h"
#include "support/net/call_cases.h"

#include <QLineEdit>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;

namespace {

void typeInto(ui::EditTextFormField* f, const QString& text)
{
    QVERIFY(f);
    auto* line = static_cast<QLineEdit*>(f->input());
    line->setFocus();
    QTest::keyClicks(line, text);
}

VerificationInputs inputs(bool admission)
{
    VerificationInputs in;
    in.applicationId = u"app1"_s;
    in.applicationType = u"Promote Application"_s;
    in.instituteId = u"ins1"_s;
    in.admissionApplication = admission;
    in.hostelId = admission ? QString() : u"h1"_s;
    return in;
}

struct Flow : VerificationHost {
    std::optional<std::optional<AccountChoice>> result;
    FormNewUserSelectFlow* flow = nullptr;
    void open(bool admission)
    {
        flow = new FormNewUserSelectFlow(scope(), inputs(admission), [this](std::optional<AccountChoice> c) { result = c; });
        add(flow);
    }
    bool waitForEntries()
    {
        return QTest::qWaitFor([&] { return flow->confirmButton() != nullptr; }, 5000);
    }
};

UserStudentAccount account(const char* text) { return fromJson<UserStudentAccount>(json::parse(std::string_view(text))); }

const char* kFound = R"({"all_account":[
  {"_id":"st81","studentFirstName":"Asha","studentLastName":"Patil","studentProfilePhoto":"",
   "user":{"_id":"u81","username":"asha.patil","userEmail":"asha.patil@example.org","userPhoneNumber":9876500000}},
  {"_id":"u82","userLegalName":"Asha P","username":"asha.p","userEmail":"asha.p@example.org","userPhoneNumber":0}]})";

}  // namespace

class TstNewApplicantFlow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void accountTiles();
    void noAccountsAsksNoReason();
    void accountsFoundAndNewAccountAsksReason();
    void choiceReachesThePage();
    void reApplyCheck_data();
    void reApplyCheck();
};

void TstNewApplicantFlow::accountTiles()
{
    struct Case {
        const char* account;
        QString name, email, phone, userId, studentId;
    };
    const QList<Case> cases{
        // A user's account: its own contacts; the e-mail masked like the phone.
        {R"({"_id":"u1","userLegalName":"Ravi Shah","username":"ravi","userEmail":"ravi.shah@example.org","userPhoneNumber":9123456780})",
         u"Ravi Shah (ravi)"_s, u"r***@example.org"_s, u"****6780"_s, u"u1"_s, QString()},
        // A student's account: its user's contacts; no middle name leaves two spaces.
        {R"({"_id":"s1","studentFirstName":"Asha","studentLastName":"Patil","user":{"_id":"u2","userEmail":"a@x.in","userPhoneNumber":1234}})",
         u"Asha  Patil"_s, u"a***@x.in"_s, QString(), u"u2"_s, u"s1"_s},
        {R"({"_id":"u3","userLegalName":"No Contacts","username":"nc"})", u"No Contacts (nc)"_s, QString(), QString(), u"u3"_s,
         QString()},
    };
    for (const Case& c : cases) {
        const AccountTileTexts t = accountTileTexts(account(c.account));
        QCOMPARE(t.name, c.name);
        QCOMPARE(t.email, c.email);
        QCOMPARE(t.phone, c.phone);
        QCOMPARE(t.userId, c.userId);
        QCOMPARE(t.studentId, c.studentId);
    }
    QCOMPARE(account_texts::maskedEmail(u"plain"_s), u"p***"_s);
}

void TstNewApplicantFlow::noAccountsAsksNoReason()
{
    Flow f;
    // The institute asks only for the e-mail address: the code goes there.
    f.service().on("GET", u"api/v3/auth/ins1/all/seven/fields"_s,
                   jsonReply(R"({"all_type":{"userPhoneNumber":false,"userEmail":true,"studentAadharNumber":false,
                     "studentParentsPhoneNumber":false,"student_prn_enroll_number":false,"student_uni_pr_number":false,"student_abc_id":false}})"));
    f.service().on("POST", u"api/v3/auth/user/all/dynamic/account/at/platform"_s, jsonReply(R"({"all_account":[]})"));
    f.service().on("POST", u"api/v3/auth/user-detail"_s, jsonReply(R"({"access":true,"message":"OTP sent"})"));
    f.service().on("POST", u"api/v3/auth/user-detail-verify/*"_s,
                   Reply::json(200, formFixture(u"../auth/verify_member.json"_s)));
    f.open(true);
    QVERIFY(f.waitForEntries());
    QVERIFY(!f.flow->entry(u"phone"_s));
    typeInto(f.flow->entry(u"email"_s), u"asha@example"_s);
    f.flow->confirmButton()->click();
    QVERIFY(QTest::qWaitFor([&] { return !f.flow->confirmButton()->busy(); }, 3000));
    QVERIFY(f.noModal());  // an invalid address stops the lookup
    QCOMPARE(f.service().count("POST", u"api/v3/auth/user/all/dynamic/account/at/platform"_s), 0);
    typeInto(f.flow->entry(u"email"_s), u".org"_s);
    f.flow->confirmButton()->click();

    // The sheet has no account: only the create button.
    QVERIFY(f.topModal());
    QVERIFY(f.topModal()->findChildren<ui::CommentHoverTile*>().isEmpty());
    QVERIFY(f.press(u"createNewAccountButton"_s));
    QVERIFY(f.press(u"confirmButton"_s));  // "Confirm Sending OTP to ..."
    QVERIFY(f.enterCode());
    QVERIFY(QTest::qWaitFor([&] { return f.result.has_value(); }, 5000));
    QVERIFY(f.result->has_value());
    const AccountChoice choice = **f.result;
    QCOMPARE(choice.value(u"userId"_s, u"absent"_s), QString());
    QCOMPARE(choice.value(u"phoneOrEmail"_s), u"asha@example.org"_s);
    QVERIFY(!choice.contains(u"user_account_reason"_s));
    QVERIFY(!choice.contains(u"studentId"_s));
    QVERIFY(f.noModal());

    // The lookup sent only the asked detail.
    const auto lookups = f.service().requests();
    const auto it = std::find_if(lookups.begin(), lookups.end(), [](const RecordedRequest& r) {
        return r.path.endsWith(u"account/at/platform"_s);
    });
    QVERIFY(it != lookups.end());
    QCOMPARE(keysOf(it->body), u"is_hostel,appid,userEmail"_s);
}

void TstNewApplicantFlow::accountsFoundAndNewAccountAsksReason()
{
    Flow f;
    f.service().on("POST", u"api/v3/auth/user/all/account/at/platform"_s, jsonReply(kFound));
    f.open(false);
    QVERIFY(f.waitForEntries());
    // Not an admission application: all seven details, no settings read.
    for (const QString& name : {u"phone"_s, u"email"_s, u"parents_phone"_s, u"aadhar"_s, u"prn"_s, u"uni_pr"_s, u"abc"_s})
        QVERIFY2(f.flow->entry(name), qPrintable(name));
    QCOMPARE(f.service().count("GET", u"api/v3/auth/*/all/seven/fields"_s), 0);
    typeInto(f.flow->entry(u"phone"_s), u"9000000001"_s);
    typeInto(f.flow->entry(u"email"_s), u"asha@example.org"_s);
    typeInto(f.flow->entry(u"parents_phone"_s), u"9123456789"_s);
    // The Aadhaar number is marked required, yet an empty one passes.
    f.flow->confirmButton()->click();

    ui::Modal* sheet = f.topModal();
    QVERIFY(sheet);
    QCOMPARE(sheet->findChildren<ui::CommentHoverTile*>().size(), 2);
    QStringList emails;
    for (QWidget* w : sheet->findChildren<QWidget*>(u"accountEmail"_s))
        for (auto* l : w->findChildren<QLabel*>())
            emails << l->text();
    QVERIFY2(emails.join(u' ').contains(u"a***@example.org"_s), qPrintable(emails.join(u' ')));
    QVERIFY(!emails.join(u' ').contains(u"asha.patil"_s));

    QVERIFY(f.press(u"createNewAccountButton"_s));
    QVERIFY(f.press(u"confirmButton"_s));
    QVERIFY(f.enterCode());
    // Accounts were found: a reason is asked, and one must be chosen.
    QVERIFY(f.press(u"confirmReasonButton"_s));
    QVERIFY(f.waitForToast(u"Please Select Reason"_s));
    QTest::qWait(600);  // the button ignores a second press within 500 ms
    auto* reason = f.inTopModal<ui::EditDropDownMenu<QString>>();
    QVERIFY(reason);
    reason->choose(3);
    QVERIFY(f.press(u"confirmReasonButton"_s));
    QVERIFY(QTest::qWaitFor([&] { return f.result.has_value(); }, 5000));
    QVERIFY(f.result->has_value());
    QCOMPARE((*f.result)->value(u"user_account_reason"_s), u"Found account is not related to me"_s);
    QCOMPARE((*f.result)->value(u"phoneOrEmail"_s), u"9000000001"_s);

    const auto lookups = f.service().requests();
    const auto it = std::find_if(lookups.begin(), lookups.end(), [](const RecordedRequest& r) {
        return r.path.endsWith(u"account/at/platform"_s);
    });
    QVERIFY(it != lookups.end());
    QCOMPARE(it->body.as_object().at("is_hostel").as_bool(), true);
}

void TstNewApplicantFlow::choiceReachesThePage()
{
    struct Case {
        AccountChoice choice;
        QString selectedId;  // empty: no selection
        QString firstName;
        QString phoneText;
        QString reason;
    };
    const QList<Case> cases{
        {{{u"userId"_s, u"u81"_s}, {u"studentId"_s, u"st81"_s}, {u"phoneOrEmail"_s, u"9876500000"_s}},
         u"st81"_s, u"TempName"_s, QString(), QString()},
        {{{u"userId"_s, u"u82"_s}, {u"phoneOrEmail"_s, u"a@b.in"_s}}, u"u82"_s, QString(), QString(), QString()},
        {{{u"userId"_s, QString()}, {u"phoneOrEmail"_s, u"a@b.in"_s}, {u"user_account_reason"_s, u"Found accounts is of my parents"_s}},
         QString(), QString(), u"a@b.in"_s, u"Found accounts is of my parents"_s},
    };
    for (const Case& c : cases) {
        VerificationHost host;
        VerificationState state;
        auto* flow = new NewAdmissionFlow(host.scope(), inputs(false), &state);
        host.add(flow);
        QVERIFY(flow->flow());
        flow->complete(c.choice);
        QVERIFY(state.verified());
        QCOMPARE(state.selectedAccount().has_value(), !c.selectedId.isEmpty());
        if (state.selectedAccount()) {
            QCOMPARE(state.selectedAccount()->id, c.selectedId);
            QCOMPARE(state.selectedAccount()->studentFirstName, c.firstName);
            QCOMPARE(state.selectedAccount()->user.id, c.choice.value(u"userId"_s));
        }
        QCOMPARE(state.phoneText(), c.phoneText);
        QCOMPARE(state.newAccountReason(), c.reason);
        // Verified: the flow is gone until the page's reset.
        QVERIFY(QTest::qWaitFor([&] { return !flow->flow(); }, 2000));
        state.reset();
        QVERIFY(flow->flow());
        QCOMPARE(flow->flow()->entry(u"phone"_s) ? flow->flow()->entry(u"phone"_s)->text() : QString(), QString());
    }
}

void TstNewApplicantFlow::reApplyCheck_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("toast");
    QTest::newRow("service failure") << 502 << QByteArray("{}") << u"Something went wrong"_s;
    QTest::newRow("refused") << 200 << QByteArray(R"({"denied": true})")
                             << u"You have already applied for this application with 9000000001 "_s;
}

void TstNewApplicantFlow::reApplyCheck()
{
    QFETCH(int, status);
    QFETCH(QByteArray, answer);
    QFETCH(QString, toast);
    VerificationHost host;
    host.service().on("POST", u"api/v3/admission/*/user/*/apply/valid/query"_s, Reply::json(status, json::parse(answer)));
    auto* anchor = new QWidget;
    host.add(anchor);
    const auto result = QCoro::waitFor(newToVantelFlowCall(anchor, u"app1"_s, u"Promote Application"_s, QString(),
                                                           QString(), u"9000000001"_s, false));
    QVERIFY(!result);
    QVERIFY(host.waitForToast(toast));
    if (status != 200)
        QVERIFY(!host.toasts().join(u'\n').contains(u"already applied"_s));
    // Nothing was sent and nothing asked.
    QCOMPARE(host.service().count("POST", u"api/v3/auth/user-detail"_s), 0);
    QVERIFY(host.noModal());
}

QTEST_MAIN(TstNewApplicantFlow)
#include "tst_new_applicant_flow.moc"
