// The application page opened by its public link in the program's tree,
// against the stand-in with the run command's fixtures: the opening gate,
// the steps worked out again on every answer (and pulled back when the
// current one goes), the footer, the account reset, typing that keeps its
// focus, and pictures of the page in both themes.

#include "auth/auth_fixture.h"
#include "support/gallery/gallery_dir.h"

#include "core/ui/theme/theme.h"
#include "core/ui/widgets/buttons.h"
#include "forms/form_test_support.h"
#include "forms/frame/form_frame.h"
#include "core/payment/payment_pop.h"
#include "forms/pages/application/student_application_form_page.h"
#include "forms/pages/preview/preview_application_page.h"
#include "forms/preview/form_preview_gate.h"
#include "forms/render/section_renderer.h"
#include "forms/verification/enrollment_verification_section.h"
#include "forms/verification/new_applicant_flow.h"
#include "forms/verification/verification_dialogs.h"
#include "core/ui/widgets/fields.h"
#include "core/ui/widgets/error_page.h"
#include "core/ui/widgets/modal.h"

#include <QLineEdit>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace {

OneApplyDetail demoDetail() { return fromJson<OneApplyDetail>(formFixture(u"demo/application_detail.json"_s).as_object().at("oneApply")); }

// Three steps; the last shows only while the category asks for a certificate.
const char* kSteps = R"({"app_form":[
  {"_id":"s_personal","section_name":"Personal Details","form_checklist":[
    {"_id":"f_name","form_checklist_name":"First Name","form_checklist_key":"studentFirstName","form_checklist_typo":"TEXT",
     "form_checklist_placeholder":"Enter first name","form_checklist_required":true},
    {"_id":"f_category","form_checklist_name":"Category","form_checklist_key":"studentCastCategory","form_checklist_typo":"SELECT",
     "form_checklist_typo_option_pl":["General","OBC"],"form_checklist_required":true,"input_control_type":"DEPENDENT",
     "control_based_section_list":["s_caste"],"section_dependent_value_obj":[{"s_caste":["OBC"]}],"mainValue":"OBC"}]},
  {"_id":"s_address","section_name":"Address","form_checklist":[
    {"_id":"f_address","form_checklist_name":"Address","form_checklist_key":"studentAddress","form_checklist_typo":"TEXT",
     "form_checklist_placeholder":"Enter the address","form_checklist_required":false}]},
  {"_id":"s_caste","section_name":"Caste Certificate","form_checklist":[
    {"_id":"f_caste_no","form_checklist_name":"Certificate Number","form_checklist_key":"studentCasteCertificateNo",
     "form_checklist_typo":"TEXT","form_checklist_placeholder":"Enter the number","form_checklist_required":false}]}]})";

struct App {
    AuthFixture f;
    std::unique_ptr<Tree> tree;

    explicit App(const char* form = nullptr)
    {
        f.loadDemoFixtures();
        if (form)
            f.net.service.on("GET", u"api/v3/form/dynamic/form/details/query"_s,
                             Reply::json(200, json::parse(std::string_view(form))));
        tree = std::make_unique<Tree>();
    }
    StudentApplicationFormPage* open(const QString& location = u"/application-form/demo-application"_s)
    {
        if (!QTest::qWaitFor([&] { return tree->router() != nullptr; }, 10000))
            return nullptr;
        tree->router()->go(location);
        StudentApplicationFormPage* page = nullptr;
        (void)QTest::qWaitFor([&] { return (page = tree->page<StudentApplicationFormPage>()) != nullptr; }, 10000);
        return page;
    }
    // The page in its steps, as after a verified new applicant.
    StudentApplicationFormPage* openSteps()
    {
        StudentApplicationFormPage* page = open();
        if (!page || !QTest::qWaitFor([&] { return page->stage() == u"verification"; }, 10000))
            return nullptr;
        page->verification()->setVerified(true);
        if (!QTest::qWaitFor([&] { return page->stage() == u"steps" && page->stepSection(); }, 10000))
            return nullptr;
        return page;
    }
    // The page's form: the one its key names while no account is chosen.
    std::shared_ptr<GetDynamicStudentApplicationForm> form(StudentApplicationFormPage* page)
    {
        const ApplicationFormKey key{u"demo-institute"_s, u"demo-admission"_s, u"demo-application"_s, std::nullopt};
        return page->scope().read(getDynamicStudentApplicationFormProvider(key));
    }
    FormStateHolder* holder(StudentApplicationFormPage* page) { return form(page).get(); }
    FormSections sections(StudentApplicationFormPage* page) { return form(page)->state().data.value_or(FormSections{}); }
};

QString footerText(StudentApplicationFormPage* page)
{
    auto* footer = qobject_cast<FormFooterActions*>(page->scaffold()->parts().footer);
    if (!footer)
        return u"none"_s;
    QStringList parts;
    if (auto* b = footer->backButton(); b && b->isVisibleTo(footer))
        parts << b->text();
    if (auto* n = footer->nextButton(); n && n->isVisibleTo(footer))
        parts << n->text() + (n->isEnabled() ? QString() : u" (off)"_s);
    return parts.join(u" | "_s);
}

}  // namespace

class TstApplicationFormPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gateTexts_data();
    void gateTexts();
    void gateOnThePage();
    void systemBackIsRefused();
    void failedLoadOffersRetry();
    void footers();
    void stepsFollowTheAnswers();
    void accountReset();
    void typingKeepsItsFocus();
    void demoWalkToThePayment();
    void pictures_data();
    void pictures();
};

void TstApplicationFormPage::gateTexts_data()
{
    QTest::addColumn<QString>("change");  // JSON members laid over the demo detail
    QTest::addColumn<bool>("flow");
    QTest::addColumn<QString>("text");     // empty: the form opens
    const QString name = demoDetail().applicationName;
    QTest::newRow("open") << u"{}"_s << false << QString();
    QTest::newRow("ended") << uR"({"applicationEndDate":"2026-01-02T00:00:00.000Z"})"_s << false << name + u" Application Closed"_s;
    QTest::newRow("ended, with a flow") << uR"({"applicationEndDate":"2026-01-02T00:00:00.000Z"})"_s << true << QString();
    QTest::newRow("not started") << uR"({"applicationStartDate":"2099-01-01"})"_s << false << name + u" Application Not Started"_s;
    QTest::newRow("link closed") << uR"({"site_apply_link":"Closed"})"_s << false << name + u" Application Closed"_s;
    QTest::newRow("unreadable dates") << uR"({"applicationStartDate":"soon","applicationEndDate":""})"_s << false << QString();
    QTest::newRow("no admission id") << uR"({"admissionAdmin":null,"institute":{"_id":"i"}})"_s << true << u"No Admission Id Found"_s;
    QTest::newRow("hostel without admission id")
        << uR"({"admissionAdmin":null,"institute":{"_id":"i"},"hostelAdmin":{"_id":"h","institute":{"_id":"i"}}})"_s << false << QString();
}

void TstApplicationFormPage::gateTexts()
{
    QFETCH(QString, change);
    QFETCH(bool, flow);
    QFETCH(QString, text);
    bj::object o = formFixture(u"demo/application_detail.json"_s).as_object().at("oneApply").as_object();
    const bj::value over = json::parse(change.toUtf8());
    for (const auto& m : over.as_object())
        o[m.key()] = m.value();
    const auto gate = applicationGateText(fromJson<OneApplyDetail>(o), flow, QDateTime::currentDateTime());
    QCOMPARE(gate.value_or(QString()), text);
}

void TstApplicationFormPage::gateOnThePage()
{
    App app;
    bj::value answer = formFixture(u"demo/application_detail.json"_s);
    answer.as_object()["oneApply"].as_object()["applicationEndDate"] = "2026-01-02T00:00:00.000Z";
    app.f.net.service.on("GET", u"api/v3/admission/demo-application/application/query"_s, Reply::json(200, answer));
    StudentApplicationFormPage* page = app.open();
    QVERIFY(page);
    QTRY_COMPARE(page->stage(), u"gate"_s);
    QCOMPARE(page->gateText(), u"B.Sc. Computer Science 2026-27 Application Closed"_s);
    QCOMPARE(app.f.net.service.count("GET", u"api/v3/form/dynamic/form/details/query"_s), 0);

    // Opened from inside the system, the same application shows its form.
    app.tree->router()->go(u"/application-form/demo-application?flow=Profile"_s);
    QTRY_VERIFY(app.tree->page<StudentApplicationFormPage>() && app.tree->page<StudentApplicationFormPage>()->stage() == u"verification");
}

void TstApplicationFormPage::systemBackIsRefused()
{
    App app;
    QVERIFY(QTest::qWaitFor([&] { return app.tree->router() != nullptr; }, 10000));
    QTRY_COMPARE(app.tree->location(), u"/login"_s);
    (void)app.tree->router()->push(u"/application-form/demo-application"_s);
    QTRY_VERIFY(app.tree->page<StudentApplicationFormPage>());
    auto* page = app.tree->page<StudentApplicationFormPage>();
    QVERIFY(Page::refusesSystemBack(page));
    QWidget* root = app.tree->router()->widget();
    root->setFocus();
    QTest::keyClick(root, Qt::Key_Escape);
    QTest::keyClick(root, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(app.tree->location(), u"/application-form/demo-application"_s);
}

void TstApplicationFormPage::failedLoadOffersRetry()
{
    App app;
    // A detail that does not read, then the real one.
    app.f.net.service.queue("GET", u"api/v3/admission/demo-application/application/query"_s,
                            {Reply::json(200, json::parse(std::string_view(R"({"oneApply":{"applicationDepartment":{}}})"))),
                             Reply::json(200, formFixture(u"demo/application_detail.json"_s))});
    StudentApplicationFormPage* page = app.open();
    QVERIFY(page);
    QTRY_COMPARE(page->stage(), u"error:detail"_s);
    auto* error = qobject_cast<ui::ErrorPage*>(page->stageWidget());
    QVERIFY(error);
    QCOMPARE(app.f.net.service.count("GET", u"api/v3/form/dynamic/form/details/query"_s), 0);
    QTest::qWait(100);
    static_cast<QAbstractButton*>(static_cast<QWidget*>(error->retryButton()))->click();
    QTRY_COMPARE(page->stage(), u"verification"_s);
}

void TstApplicationFormPage::footers()
{
    auto steps = [](int n) {
        QList<ApplicationStep> out;
        for (int i = 0; i < n; ++i)
            out.append({FormSection{}, u"S%1"_s.arg(i + 1), false});
        return out;
    };
    struct Case {
        int count, current;
        bool shown;
        QString next, back;
    };
    const QList<Case> cases{
        {1, 0, false, {}, {}},
        {3, 0, true, u"Next: S2  \u2192"_s, {}},
        {3, 1, true, u"Next: S3  \u2192"_s, u"\u2190  Back"_s},
        {3, 2, true, {}, u"\u2190  Back"_s},
        {0, 0, true, u"Next:   \u2192"_s, {}},  // no steps: an empty title
    };
    for (const Case& c : cases) {
        const StepFooter f = stepFooter(c.current, steps(c.count));
        QCOMPARE(f.shown, c.shown);
        QCOMPARE(f.nextLabel, c.next);
        QCOMPARE(f.hasNext, !c.next.isEmpty());
        QCOMPARE(f.backLabel, c.back);
        QCOMPARE(f.hasBack, !c.back.isEmpty());
    }

    App app(kSteps);
    StudentApplicationFormPage* page = app.openSteps();
    QVERIFY(page);
    QCOMPARE(footerText(page), u"Next: Address  \u2192"_s);
    page->goToStep(1);
    QCOMPARE(footerText(page), u"\u2190  Back | Next: Caste Certificate  \u2192"_s);
    page->goToStep(2);
    QCOMPARE(footerText(page), u"\u2190  Back"_s);
    QTRY_VERIFY(page->previewButton() && page->previewButton()->isVisibleTo(page));
}

void TstApplicationFormPage::stepsFollowTheAnswers()
{
    App app(kSteps);
    StudentApplicationFormPage* page = app.openSteps();
    QVERIFY(page);
    QCOMPARE(page->steps().size(), 3);
    page->goToStep(2);
    QCOMPARE(page->stepSection()->section().id, u"s_caste"_s);

    // The answer hides the step being shown: the list shrinks and the step
    // is pulled back to the new last one after the frame.
    app.holder(page)->updateData(u"s_personal"_s, u"f_category"_s, u"General"_s);
    QTRY_COMPARE(page->steps().size(), 2);
    QTRY_COMPARE(page->currentStep(), 1);
    QCOMPARE(page->stepSection()->section().id, u"s_address"_s);
    QCOMPARE(footerText(page), u"\u2190  Back"_s);

    // And it comes back with the answer that shows it.
    app.holder(page)->updateData(u"s_personal"_s, u"f_category"_s, u"OBC"_s);
    QTRY_COMPARE(page->steps().size(), 3);
    QCOMPARE(page->currentStep(), 1);
    QCOMPARE(footerText(page), u"\u2190  Back | Next: Caste Certificate  \u2192"_s);
}

void TstApplicationFormPage::accountReset()
{
    App app(kSteps);
    StudentApplicationFormPage* page = app.openSteps();
    QVERIFY(page);
    page->verification()->setPhoneText(u"9000000001"_s);
    page->goToStep(1);
    auto* banner = page->findChild<SelectedAccountBanner*>();
    QVERIFY(banner);

    // Answered no: nothing changes, not even the step.
    banner->changeButton()->click();
    QTRY_VERIFY(app.tree->window.findChild<QAbstractButton*>(u"cancelButton"_s));
    app.tree->window.findChild<QAbstractButton*>(u"cancelButton"_s)->click();
    QTest::qWait(100);
    QCOMPARE(page->stage(), u"steps"_s);
    QCOMPARE(page->currentStep(), 1);
    QVERIFY(page->verification()->verified());
    QCOMPARE(page->verification()->phoneText(), u"9000000001"_s);

    // Answered yes: back to the verification with nothing kept.
    QTest::qWait(600);
    page->findChild<SelectedAccountBanner*>()->changeButton()->click();
    QTRY_VERIFY(app.tree->window.findChild<QAbstractButton*>(u"confirmButton"_s));
    app.tree->window.findChild<QAbstractButton*>(u"confirmButton"_s)->click();
    QTRY_COMPARE(page->stage(), u"verification"_s);
    QCOMPARE(page->currentStep(), 0);
    QVERIFY(!page->verification()->verified());
    QCOMPARE(page->verification()->phoneText(), QString());
    QVERIFY(!page->verification()->foundAccounts() && !page->verification()->selectedAccount());
}

void TstApplicationFormPage::typingKeepsItsFocus()
{
    App app(kSteps);
    StudentApplicationFormPage* page = app.openSteps();
    QVERIFY(page);
    app.tree->window.activateWindow();
    AddFormSectionWidget* section = page->stepSection();
    auto* input = section->findChild<QLineEdit*>();
    QVERIFY(input);
    input->setFocus();
    QTest::keyClicks(input, u"Ravi"_s);
    QTRY_COMPARE(fieldById(app.sections(page), u"f_name"_s).mainValue, u"Ravi"_s);
    QCOMPARE(page->stepSection(), section);
    QCOMPARE(section->buildCount(), 1);
    QCOMPARE(section->findChild<QLineEdit*>(), input);
    QCOMPARE(input->text(), u"Ravi"_s);
    QVERIFY(input->hasFocus());
}

// The run command's walk, as a newcomer makes it: verify as a new applicant,
// fill the steps, pick a fee plan, press the preview button, then pay.
void TstApplicationFormPage::demoWalkToThePayment()
{
    App app;
    StudentApplicationFormPage* page = app.open();
    QVERIFY(page);
    QTRY_COMPARE(page->stage(), u"verification"_s);
    FormNewUserSelectFlow* flow = nullptr;
    QTRY_VERIFY((flow = page->findChild<FormNewUserSelectFlow*>()) && flow->confirmButton());
    auto type = [](ui::EditTextFormField* f, const QString& text) {
        auto* line = static_cast<QLineEdit*>(f->input());
        line->setFocus();
        QTest::keyClicks(line, text);
    };
    type(flow->entry(u"phone"_s), u"9000000001"_s);
    type(flow->entry(u"email"_s), u"newcomer@example.org"_s);
    flow->confirmButton()->click();
    QWidget& window = app.tree->window;
    auto press = [&window](const QString& name) {
        QAbstractButton* b = nullptr;
        const bool found = QTest::qWaitFor(
            [&] {
                for (auto* m : window.findChildren<ui::Modal*>())
                    if (m->isVisible())
                        if (auto* x = m->findChild<QAbstractButton*>(name))
                            b = x;
                return b != nullptr;
            },
            5000);
        if (found)
            b->click();
        return found;
    };
    QVERIFY(press(u"createNewAccountButton"_s));
    QVERIFY(press(u"confirmButton"_s));
    VerificationCodeDialog* code = nullptr;
    QTRY_VERIFY((code = window.findChild<VerificationCodeDialog*>()) && code->isVisible());
    code->submit(u"1234"_s);
    QTRY_COMPARE(page->stage(), u"steps"_s);
    QCOMPARE(page->verification()->phoneText(), u"9000000001"_s);
    QTRY_VERIFY(page->stepSection());

    // The answers go through the form's own operations, as the fields do.
    FormStateHolder* form = app.holder(page);
    form->updateData(u"demo_sec_personal"_s, u"demo_first_name"_s, u"Ravi"_s);
    form->updateData(u"demo_sec_personal"_s, u"demo_last_name"_s, u"Shah"_s);
    form->updateData(u"demo_sec_personal"_s, u"demo_category"_s, u"General"_s);
    QTRY_COMPARE(page->steps().size(), 3);
    auto next = [page] {
        auto* footer = qobject_cast<FormFooterActions*>(page->scaffold()->parts().footer);
        footer->nextButton()->click();
    };
    next();
    QTRY_COMPARE(page->currentStep(), 1);
    form->updateData(u"demo_sec_address"_s, u"demo_address"_s, u"12 Lake Road, Pune"_s);
    QTRY_COMPARE(fieldById(app.sections(page), u"demo_address"_s).mainValue, u"12 Lake Road, Pune"_s);
    next();
    QTRY_COMPARE(page->currentStep(), 2);
    const FormChecklist plan = fieldById(app.sections(page), u"demo_fee_plan"_s);
    form->updateFeeLinking(u"demo_sec_fees"_s, u"demo_fee_plan"_s, u"Regular"_s,
                           JsonObject(plan.feesLinkingValueObj.first()->at("Regular").as_object()));
    QTRY_COMPARE(fieldById(app.sections(page), u"demo_fee_plan"_s).mainValue, u"Regular"_s);

    QTRY_VERIFY(page->previewButton() && page->previewButton()->isVisibleTo(page));
    QTest::qWait(600);
    static_cast<QAbstractButton*>(page->previewButton()->button())->click();
    QTRY_VERIFY_WITH_TIMEOUT(app.tree->location().contains(u"application-preview"_s), 10000);

    // The preview's "Pay & Apply": the charges, then the payment page.
    QList<QUrl> opened;
    setPaymentViewFactoryForTests([&opened](const QUrl& url) {
        opened << url;
        return new QWidget;
    });
    auto cleanup = qScopeGuard([] { setPaymentViewFactoryForTests({}); });
    PreviewStudentApplicationFormPage* preview = nullptr;
    QTRY_VERIFY((preview = app.tree->page<PreviewStudentApplicationFormPage>()) && preview->applyButton()->button()->isEnabled());
    QTest::qWait(600);
    preview->applyButton()->button()->click();
    QVERIFY(press(u"makePayment"_s));
    QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 10000);
    QCOMPARE(opened.first(), QUrl(u"https://payments.example.test/pay/demo-application"_s));
}

void TstApplicationFormPage::pictures_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TstApplicationFormPage::pictures()
{
    QFETCH(bool, dark);
    App app;
    StudentApplicationFormPage* page = app.open();
    QVERIFY(page);
    QTRY_COMPARE(page->stage(), u"verification"_s);
    // After the start, which applies the stored theme.
    ui::applyTheme(dark ? ui::CustomAppTheme::darkTheme() : ui::CustomAppTheme::lightTheme());
    QTest::qWait(300);
    const QString theme = dark ? u"dark"_s : u"light"_s;
    QVERIFY(app.tree->window.grab().save(galleryDir(u"application-form"_s) + u"/verification-"_s + theme + u".png"_s));

    page->verification()->setPhoneText(u"9000000001"_s);
    page->verification()->setVerified(true);
    QTRY_COMPARE(page->stage(), u"steps"_s);
    QTest::qWait(400);
    QCOMPARE(page->steps().size(), 3);  // the demo form: no category yet, so no certificate step
    QVERIFY(app.tree->window.grab().save(galleryDir(u"application-form"_s) + u"/steps-"_s + theme + u".png"_s));
    page->goToStep(int(page->steps().size()) - 1);
    QTest::qWait(400);
    QVERIFY(app.tree->window.grab().save(galleryDir(u"application-form"_s) + u"/last-step-"_s + theme + u".png"_s));
    ui::applyTheme(ui::CustomAppTheme::lightTheme());
}

QTEST_MAIN(TstApplicationFormPage)
#include "tst_application_form_page.moc"
