// The preview gate against the stand-in service: select-group and field
// validation toasts, a toast per full subject, failures of the seat check,
// the applicant's ids, the additional answers and the bed page of a hostel.

#include "support/net/net_fixture.h"

#include "core/json/json.h"
#include "core/net/api_clients.h"
#include "forms/form_test_support.h"
#include "forms/preview/form_preview_gate.h"
#include "forms/render/field_renderers.h"
#include "forms/service/service_form.h"
#include "core/ui/widgets/toast.h"

#include <QLabel>
#include <QTest>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;

namespace {

// A field that fails with the given text (none: no error text).
class FailingField : public FormFieldRenderer {
public:
    FailingField(const FormSection& s, QString text, QWidget* parent)
        : FormFieldRenderer(FormRenderEnv{}, s, s.formChecklist.value(0), std::nullopt, parent), m_text(std::move(text))
    {
    }
    bool validate() override { return false; }
    QString errorText() const override { return m_text; }

private:
    QString m_text;
};

const char* kSections = R"([{"_id":"s1","section_name":"Subjects","nested_section":[
  {"_id":"g1","nested_form_checklist":[{"_id":"f1","form_checklist_typo":"CHECKBOX","form_checklist_typo_option_pl":[{"_id":"s1","subjectName":"Physics"}]}],
   "mainValue":[{"f1":"s1_Physics"}]}]}])";

// Two fully chosen select groups in one subject group.
const char* kTwoGroups = R"([{"_id":"s1","nested_section":[{"_id":"g1","isSelected":true,"nested_form_checklist":[
  {"_id":"a","form_checklist_typo":"SELECT_GROUP","isSelected":true,"form_checklist_typo_option_pl":[{"_id":"x","subjectName":"X"}]},
  {"_id":"b","form_checklist_typo":"SELECT_GROUP","isSelected":true,"form_checklist_typo_option_pl":[{"_id":"y","subjectName":"Y"}]}],
  "mainValue":[{"a":"x_X"},{"b":"y_Y"}]}]}])";

QStringList toastTexts(QWidget* window)
{
    QStringList out;
    for (QWidget* t : ui::visibleToasts(window)) {
        QStringList parts;
        for (auto* l : t->findChildren<QLabel*>())
            if (!l->text().isEmpty())
                parts << l->text();
        out << parts.join(u" | "_s);
    }
    return out;
}

struct Gate {
    NetFixture f;
    std::shared_ptr<AbForm> service =
        std::make_shared<ServiceForm>(f.scope->read(apiClientsProvider), nullptr,
                                      [](SessionHandover) -> QCoro::Task<> { co_return; });
    QWidget window;
    QWidget* form = new QWidget(&window);

    Gate()
    {
        window.resize(800, 600);
        window.show();
    }
    FormPreviewInputs inputs(const char* sections = kSections)
    {
        FormPreviewInputs in;
        in.formRoot = form;
        in.sections = readSections(json::parse(std::string_view(sections)));
        in.applicationId = u"a1"_s;
        in.flow = u"Profile"_s;
        in.instituteId = u"i1"_s;
        in.identityNumber = u"1234"_s;
        in.enrollToggle = true;
        return in;
    }
    std::optional<FormPreviewDestination> run(FormPreviewInputs in)
    {
        auto svc = service;
        return QCoro::waitFor(runFormPreviewGate(&window, std::move(in), [svc]() -> QCoro::Task<std::shared_ptr<AbForm>> {
            co_return svc;
        }));
    }
};

template <class T>
T record(const char* text)
{
    return fromJson<T>(json::parse(std::string_view(text)));
}

}  // namespace

class TestFormPreviewGate : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void validationToasts()
    {
        Gate g;
        // Select groups are judged before the fields and before any request.
        QVERIFY(!g.run(g.inputs(kTwoGroups)));
        QCOMPARE(ui::visibleToasts(&g.window).size(), 1);
        QVERIFY(g.f.service.requests().isEmpty());

        Gate h;
        const FormSection s = h.inputs().sections[0];
        (new FailingField(s, u"Please enter your name"_s, h.form))->show();
        (new FailingField(s, QString(), h.form))->show();
        auto* hidden = new FailingField(s, u"hidden"_s, h.form);
        hidden->hide();  // a hidden field is not checked
        QVERIFY(!h.run(h.inputs()));
        const QStringList toasts = toastTexts(&h.window);
        QCOMPARE(toasts.size(), 2);
        QVERIFY(toasts[0].contains(u"Please enter your name"_s));
        QVERIFY(toasts[1].contains(u"Check Required Fields"_s));
        QVERIFY(h.f.service.requests().isEmpty());
    }

    void seatAnswers()
    {
        struct Case {
            const char* name;
            int status;
            QByteArray answer;
            QStringList toasts;  // parts each toast holds; empty: the gate goes on
        };
        const QList<Case> cases{
            {"free seats", 200, R"({"subjects_queue":[]})", {}},
            {"two full subjects", 200, R"({"subjects_queue":[{"_id":"b","subjectName":"Biology"},{"_id":"c","subjectName":"Chemistry"}]})",
             {u"All seats for Biology are full."_s, u"All seats for Chemistry are full."_s}},
            {"service failure", 500, "{}", {u"Something went wrong"_s}},
        };
        for (const Case& c : cases) {
            Gate g;
            g.f.service.on("PATCH", u"*/admission/a1/subject/validation/seats"_s,
                           Reply::json(c.status, json::parse(c.answer)));
            const auto destination = g.run(g.inputs());
            QCOMPARE(destination.has_value(), c.toasts.isEmpty());
            const QStringList toasts = toastTexts(&g.window);
            QCOMPARE(toasts.size(), c.toasts.size());
            for (qsizetype i = 0; i < toasts.size(); ++i) {
                QVERIFY2(toasts[i].contains(c.toasts[i]), qPrintable(toasts[i]));
                if (c.status == 200)
                    QVERIFY(toasts[i].contains(u"Please select another subject"_s));
            }
            QCOMPARE(g.f.service.requests().size(), 1);
        }
    }

    void idsAndAdditionalAnswers()
    {
        const auto student = record<UserStudentAccount>(R"({"_id":"st1","studentFirstName":" Asha ","user":{"_id":"u1"}})");
        const auto user = record<UserStudentAccount>(R"({"_id":"u2","studentFirstName":"  "})");
        const auto auth = record<AuthAccount>(R"({"user":{"_id":"u9"},"token":"t"})");
        struct Case {
            const char* name;
            std::optional<UserStudentAccount> selected;
            std::optional<AuthAccount> chosen;
            QString userId, studentId;
        };
        const QList<Case> cases{
            {"student account", student, std::nullopt, u"u1"_s, u"st1"_s},
            {"user account", user, std::nullopt, u"u2"_s, QString()},
            {"auth account wins the user id", student, auth, u"u9"_s, u"st1"_s},
            {"none", std::nullopt, std::nullopt, QString(), QString()},
        };
        for (const Case& c : cases) {
            const PreviewIds ids = previewIds(c.selected, c.chosen);
            QCOMPARE(ids.userId, c.userId);
            QCOMPARE(ids.studentId, c.studentId);
        }

        FormPreviewInputs in;
        in.identityNumber = u"9999"_s;
        in.enrollToggle = true;
        QCOMPARE(json::serialize(previewExtraData(in)), R"({"aadhar_num":"9999","isEnrollmentOn":true,"isDirectAttach":false})");
        in.admissionVia = record<AdmissionVia>(R"({"mapped":[{"_id":"m1","form_checklist_key":"enrol_no"},{"_id":"m2","form_checklist_key":"x"}]})");
        in.newAccountReason = u"New to the institute"_s;
        in.directAttachClass = MasterClassroom{};
        in.directLinkedStructure = AllStructure{};
        QCOMPARE(json::serialize(previewExtraData(in)),
                 R"({"enrol_no":"9999","user_account_reason":"New to the institute","isEnrollmentOn":true,"isDirectAttach":true})");
    }

    void destinationByKind()
    {
        for (const bool hostel : {false, true}) {
            Gate g;
            g.f.service.on("PATCH", u"*"_s, Reply::json(200, json::parse(std::string_view(R"({"subjects_queue":[]})"))));
            FormPreviewInputs in = g.inputs();
            in.hostel = hostel;
            in.hostelId = u"h1"_s;
            in.hostelUnitId = u"hu1"_s;
            in.selectedAccount = record<UserStudentAccount>(R"({"_id":"st1","studentFirstName":"Asha","user":{"_id":"u1"}})");
            const auto destination = g.run(in);
            QVERIFY(destination);
            const ApplicationFormPreviewArgs* args = nullptr;
            if (hostel) {
                const auto* bed = std::get_if<BedPreferenceArgs>(&*destination);
                QVERIFY(bed);
                QCOMPARE(bed->applicationId, u"a1"_s);
                QCOMPARE(bed->hostelUnitId, u"hu1"_s);
                QCOMPARE(bed->hostelId, u"h1"_s);
                args = &bed->previewArgs;
            } else {
                args = std::get_if<ApplicationFormPreviewArgs>(&*destination);
                QVERIFY(args);
            }
            QCOMPARE(args->applyFor, hostel ? u"Hostel"_s : u"Admission"_s);
            QCOMPARE(args->userId, u"u1"_s);
            QCOMPARE(args->studentId, u"st1"_s);
            QCOMPARE(args->instituteId, u"i1"_s);
            QCOMPARE(args->sections.size(), 1);
            QVERIFY(ui::visibleToasts(&g.window).isEmpty());
        }
    }
};

QTEST_MAIN(TestFormPreviewGate)
#include "tst_form_preview_gate.moc"
