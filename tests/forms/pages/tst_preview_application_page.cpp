// The application preview against the stand-in: the road of one application
// (the check, the charges dialog, the call made, the toasts and the pages
// left), the answers of the re-apply check, an amount that is not whole, a
// failed submission, the button label and the points.

#include "forms/pages/form_page_fixture.h"

#include "core/env/app_env.h"
#include "core/json/json.h"
#include "core/payment/payment_pop.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/fields.h"
#include "core/ui/widgets/modal.h"
#include "forms/form_test_support.h"
#include "forms/pages/hostel/bed_preference_page.h"
#include "forms/pages/preview/preview_application_page.h"
#include "support/gallery/gallery_dir.h"

#include <QTest>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace {

const QString kCheck = u"api/v3/admission/*/user/a1/apply/valid/query"_s;
const QString kCollectionCheck = u"api/v2/form/*/form/outside/validation/a1"_s;
const QString kPayment = u"api/v3/payment/phone/pe/generateTxnToken"_s;
const QString kPayAddress = u"https://pay.example.com/txn/81"_s;

bj::value parsed(const char* text) { return json::parse(std::string_view(text)); }

FormSections fixtureSections(bool withFees)
{
    FormSections sections = readSections(formFixture(u"preview/application_sections.json"_s));
    if (!withFees)
        for (FormSection& s : sections)
            for (FormChecklist& f : s.formChecklist)
                f.feesLinkingValue = JsonObject();
    return sections;
}

ApplicationFormPreviewArgs previewArgs(bool withFees)
{
    ApplicationFormPreviewArgs a;
    a.sections = fixtureSections(withFees);
    a.phoneOrEmail = u"9876543210"_s;
    a.applyFor = u"Admission"_s;
    a.instituteId = u"i1"_s;
    a.extraData = bj::object{{"aadhar_num", "1234"}, {"isEnrollmentOn", false}, {"isDirectAttach", false}};
    return a;
}

struct Preview : FormPageFixture {
    QList<QUrl> opened;  // addresses the payment web view loaded

    explicit Preview(QString initial = u"/application-form/a1"_s) : FormPageFixture(std::move(initial))
    {
        setPaymentViewFactoryForTests([this](const QUrl& url) {
            opened << url;
            return new QWidget;
        });
        AppEnv env = AppEnv::instance();
        env.cdnUrl = u"https://files.example.com/"_s;
        AppEnv::setInstance(env);
        f.service.on("GET", u"api/v3/admission/one/institute/charges/i1/query"_s, Reply::json(200, formFixture(u"preview/charges.json"_s)));
        f.service.on("POST", kCheck, Reply::json(200, parsed(R"({"denied":false})")));
        f.service.on("PATCH", kCollectionCheck, Reply::json(200, parsed(R"({"block":false})")));
        f.service.on("POST", kPayment, Reply::json(200, parsed(R"({"response":{"redirectUrl":"https://pay.example.com/txn/81"}})")));
    }
    ~Preview() { setPaymentViewFactoryForTests({}); }

    PreviewStudentApplicationFormPage* open(const ApplicationFormPreviewArgs& args)
    {
        QMap<QString, QString> query;
        if (!args.flow.isEmpty())
            query.insert(u"flow"_s, args.flow);
        push(u"ApplicationFormPreview"_s, query, std::any(args));
        return currentAs<PreviewStudentApplicationFormPage>();
    }
    ui::ElevatedAsyncButton* button() const
    {
        auto* page = currentAs<PreviewStudentApplicationFormPage>();
        return page ? page->applyButton()->button() : nullptr;
    }
    // Presses apply and pays through the charges dialog when it comes.
    void press(bool pay)
    {
        button()->click();
        if (pay) {
            QTRY_VERIFY(window.findChild<QAbstractButton*>(u"makePayment"_s));
            window.findChild<QAbstractButton*>(u"makePayment"_s)->click();
        }
    }
    int sent(const QByteArray& method, const QString& path) const { return f.service.count(method, path); }
    // What the applicant sent; the form page underneath only reads.
    int posts() const
    {
        int n = 0;
        for (const auto& r : f.service.requests())
            n += r.method == "POST";
        return n;
    }
};

}  // namespace

class TestPreviewApplicationPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each kind of application from the press to where the applicant ends.
    void applyRoad()
    {
        enum class Ends { login, preview, paymentPage, documentPage };
        struct Case {
            const char* name;
            QString type, applyFor, flow, userId;
            bool fees;
            QByteArray method;
            QString call;
            bj::value answer;
            QStringList toasts;  // the texts each toast holds
            Ends ends;
        };
        const bj::value student = parsed(R"({"student":{"_id":"st9"}})");
        const QList<Case> cases{
            {"admission, known applicant", {}, u"Admission"_s, {}, u"u1"_s, false, "POST",
             u"api/v3/admission/u1/user/a1/apply"_s, student, {u"Successfully Applied"_s}, Ends::login},
            {"admission by phone", {}, u"Admission"_s, {}, {}, false, "POST",
             u"api/v3/auth/direct/join/admission/9876543210/apply/a1"_s, student, {u"Successfully Applied"_s}, Ends::login},
            {"admission from inside, two pages closed", {}, u"Admission"_s, u"Profile"_s, {}, false, "POST",
             u"api/v3/auth/direct/join/admission/9876543210/apply/a1"_s, student, {}, Ends::login},
            {"hostel from inside, three pages closed", {}, u"Hostel"_s, u"Profile"_s, {}, false, "POST",
             u"api/v3/auth/direct/join/hostel/9876543210/apply/a1"_s, student, {}, Ends::login},
            {"admission with a fee", {}, u"Admission"_s, {}, u"u1"_s, true, "POST", kPayment, {}, {}, Ends::paymentPage},
            {"collection form", u"COLLECTION_FORM"_s, u"Admission"_s, {}, {}, false, "PATCH",
             u"api/v2/form/9876543210/form/outside"_s, parsed(R"({"key":"docs/a1.pdf"})"), {u"docs/a1.pdf"_s}, Ends::documentPage},
            {"collection form with a fee", u"COLLECTION_FORM"_s, u"Admission"_s, {}, {}, true, "POST", kPayment, {}, {}, Ends::paymentPage},
        };
        for (const Case& c : cases) {
            const bool inside = !c.flow.isEmpty();
            Preview p(inside ? u"/login"_s : u"/application-form/a1"_s);
            if (!c.answer.is_null())
                p.f.service.on(c.method, c.call, Reply::json(200, c.answer));
            ApplicationFormPreviewArgs args = previewArgs(c.fees);
            args.applicationType = c.type;
            args.applyFor = c.applyFor;
            args.flow = c.flow;
            args.userId = c.userId;
            if (inside) {
                p.push(u"ApplicationForm"_s, {{u"flow"_s, c.flow}});
                if (c.applyFor == u"Hostel")
                    p.push(u"ApplicationFormBedPreference"_s, {{u"flow"_s, c.flow}},
                           std::any(BedPreferenceArgs{u"a1"_s, u"hu1"_s, QString(), args}));
            }
            auto* page = p.open(args);
            QVERIFY2(page, c.name);
            if (c.type == u"COLLECTION_FORM") {
                page->findChildren<ui::EditTextFormField*>().at(0)->setText(u"Asha Patil"_s);
                page->findChildren<ui::EditTextFormField*>().at(1)->setText(u"asha@example.com"_s);
            }
            p.press(c.fees);
            QTRY_VERIFY2(p.sent(c.method, c.call) == 1, c.name);
            QCOMPARE(p.sent(c.type.isEmpty() ? "POST" : "PATCH", c.type.isEmpty() ? kCheck : kCollectionCheck), 1);
            switch (c.ends) {
            case Ends::login:
                QTRY_COMPARE(p.current()->objectName(), u"loginPage"_s);
                break;
            case Ends::paymentPage:
                QTRY_COMPARE(p.opened.size(), 1);
                QCOMPARE(p.opened.first().toString(), kPayAddress);
                QCOMPARE(p.current(), static_cast<QWidget*>(page));
                QCOMPARE(json::textForm(p.f.service.requests().last().body.as_object().at("amount")), u"500"_s);  // the first fee link only
                break;
            case Ends::documentPage:
                QTRY_COMPARE(p.opened.size(), 1);
                QCOMPARE(p.opened.first().toString(), u"https://files.example.com/docs/a1.pdf"_s);
                QCOMPARE(json::stringOf(p.f.service.requests().last().body, "email"), u"asha@example.com"_s);
                break;
            case Ends::preview:
                break;
            }
            QTRY_COMPARE(p.toasts().size(), c.toasts.size());
            for (int i = 0; i < c.toasts.size(); ++i)
                QVERIFY2(p.toasts().at(i).contains(c.toasts.at(i)), qPrintable(p.toasts().at(i)));
        }
    }

    // Only a refusal says the applicant applied already; a check that could
    // not be made says something went wrong. Neither sends the application.
    void reApplyCheck()
    {
        struct Case {
            const char* name;
            int status;
            const char* answer;
            QString toast;
        };
        const QList<Case> cases{
            {"refused", 200, R"({"denied":true})", u"Report this Error | You have already applied for this application with 9876543210"_s},
            {"service failed", 500, "{}", u"Something went wrong"_s},
            {"answer without its flag", 200, R"({"ok":1})", u"Something went wrong"_s},
        };
        for (const Case& c : cases) {
            Preview p;
            p.f.service.on("POST", kCheck, Reply::json(c.status, parsed(c.answer)));
            QVERIFY(p.open(previewArgs(false)));
            p.press(false);
            QTRY_COMPARE(p.toasts().size(), 1);
            const QString shown = p.toasts().first().simplified();  // the toast wraps long lines
            for (const QString& part : c.toast.split(u" | "_s))
                QVERIFY2(shown.contains(part), qPrintable(shown));
            QCOMPARE(shown.contains(u"already applied"_s), c.toast.contains(u"already applied"_s));
            QCOMPARE(p.sent("POST", kCheck), 1);
            QCOMPARE(p.posts(), 1);  // nothing else was sent (the form page underneath only reads)
            QTRY_VERIFY(!p.button()->busy());
        }
    }

    // A fee whose amount is not a whole number is refused before anything
    // is sent.
    void notWholeAmount()
    {
        for (const char* amount : {"500.5", "\"500\"", "null"}) {
            Preview p;
            ApplicationFormPreviewArgs args = previewArgs(false);
            FormChecklist& fee = args.sections[1].formChecklist[0];
            fee.feesLinkingValue = JsonObject(parsed((std::string(R"({"payable_amount":)") + amount + "}").c_str()).as_object());
            QVERIFY(p.open(args));
            p.press(false);
            QTRY_COMPARE(p.toasts().size(), 1);
            QVERIFY(p.toasts().first().contains(u"Something went wrong"_s));
            QCOMPARE(p.posts(), 0);
            QVERIFY(!p.window.findChild<ui::Modal*>());
        }
    }

    // A failed submission keeps the page, the entries and a ready button.
    void failedSubmission()
    {
        Preview p;
        p.f.service.on("PATCH", u"api/v2/form/9876543210/form/outside"_s, Reply::json(500, parsed("{}")));
        ApplicationFormPreviewArgs args = previewArgs(false);
        args.applicationType = u"COLLECTION_FORM"_s;
        auto* page = p.open(args);
        QVERIFY(page);
        auto entries = page->findChildren<ui::EditTextFormField*>();
        entries.at(0)->setText(u"Asha Patil"_s);
        entries.at(1)->setText(u"asha@example.com"_s);
        p.press(false);
        QTRY_COMPARE(p.toasts().size(), 1);
        QVERIFY(p.toasts().first().startsWith(u"Report this Error"_s));
        QCOMPARE(p.current(), static_cast<QWidget*>(page));
        QCOMPARE(entries.at(0)->text(), u"Asha Patil"_s);
        QCOMPARE(entries.at(1)->text(), u"asha@example.com"_s);
        QTRY_VERIFY(!p.button()->busy());

        // The admission's failure text is shown under the title; pressing
        // again sends again.
        Preview q;
        q.f.service.on("POST", u"api/v3/admission/u1/user/a1/apply"_s, Reply::json(200, parsed(R"({"error":"Seats are closed"})")));
        ApplicationFormPreviewArgs a = previewArgs(false);
        a.userId = u"u1"_s;
        QVERIFY(q.open(a));
        q.press(false);
        QTRY_COMPARE(q.toasts().size(), 1);
        QVERIFY(q.toasts().first().contains(u"Report this Error | Seats are closed"_s));
        QTRY_VERIFY(!q.button()->busy());
        q.press(false);
        QTRY_COMPARE(q.sent("POST", u"api/v3/admission/u1/user/a1/apply"_s), 2);
    }

    // The label names the first fee link; a direct attach pays the
    // structure's first installment, 0 without one; closing the charges
    // dialog sends nothing.
    void labelAndCharges()
    {
        Preview p;
        QVERIFY(p.open(previewArgs(true)));
        QCOMPARE(p.button()->text(), u"Rs. 500 Pay & Apply"_s);

        Preview d;
        ApplicationFormPreviewArgs args = previewArgs(false);
        args.directAttachClass = fromJson<MasterClassroom>(parsed(R"({"_id":"c1","className":"FY BSc","classTitle":"Science"})"));
        args.directLinkedStructure = AllStructure{};
        QVERIFY(d.open(args));
        QCOMPARE(d.button()->text(), u"Rs. 0 Pay & Apply"_s);
        d.button()->click();
        QTRY_VERIFY(d.window.findChild<QAbstractButton*>(u"makePayment"_s));
        d.window.findChild<ui::Modal*>()->dismiss();
        QTRY_VERIFY(!d.button()->busy());
        QCOMPARE(d.sent("POST", kPayment), 0);
        QVERIFY(d.toasts().isEmpty());

        Preview n;
        QVERIFY(n.open(previewArgs(false)));
        QCOMPARE(n.button()->text(), u"Apply"_s);
    }

    // Esc, Alt+Left and the mouse's back button leave the preview where it
    // is; its edit button is the way back.
    void refusesSystemBack()
    {
        Preview p;
        auto* page = p.open(previewArgs(false));
        QVERIFY(page);
        QVERIFY(QTest::qWaitForWindowActive(&p.window));
        QWidget* root = p.router->widget();
        root->setFocus();
        QTest::keyClick(root, Qt::Key_Escape);
        QTest::keyClick(root, Qt::Key_Left, Qt::AltModifier);
        QTest::mousePress(root, Qt::BackButton);
        QCOMPARE(p.current(), static_cast<QWidget*>(page));
        auto* edit = page->findChild<QWidget*>(u"editForm"_s);
        QVERIFY(edit);
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        QTRY_VERIFY(!p.currentAs<PreviewStudentApplicationFormPage>());
    }

    void points()
    {
        struct Case {
            QString ncc;
            QString total;
        };
        for (const Case& c : {Case{u"A"_s, u"12.5"_s}, Case{u"B"_s, u"12"_s}}) {
            Preview p;
            ApplicationFormPreviewArgs args = previewArgs(false);
            args.sections[0].formChecklist[2].mainValue = c.ncc;
            auto* page = p.open(args);
            QVERIFY(page);
            QCOMPARE(page->findChild<ui::StyledLabel*>(u"totalPoints"_s)->text(), c.total);
        }
    }

    void pictures()
    {
        for (const bool dark : {false, true}) {
            ui::applyTheme(dark ? ui::CustomAppTheme::darkTheme() : ui::CustomAppTheme::lightTheme());
            Preview p;
            ApplicationFormPreviewArgs args = previewArgs(true);
            args.directAttachClass = fromJson<MasterClassroom>(parsed(R"({"_id":"c1","className":"FY BSc","classTitle":"Science"})"));
            args.directLinkedStructure = fromJson<AllStructure>(parsed(R"({"_id":"fs1","one_installments":{"fees":12000}})"));
            QVERIFY(p.open(args));
            QTest::qWait(200);
            QVERIFY(p.window.grab().save(galleryDir(u"forms_pages"_s) + (dark ? u"/preview-dark.png"_s : u"/preview-light.png"_s)));
        }
        ui::applyTheme(ui::CustomAppTheme::lightTheme());
    }
};

QTEST_MAIN(TestPreviewApplicationPage)
#include "tst_preview_application_page.moc"
