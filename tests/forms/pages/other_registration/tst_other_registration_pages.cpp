// An event attendee's other registration against the stand-in service,
// offscreen: new and edit by "cardId" on each page, the call each mode makes
// and where the attendee lands, the event types of each group, the
// abstract's word limits, and a failed submission that keeps the page.

#include "forms/form_test_support.h"
#include "support/net/net_fixture.h"
#include "forms/form_test_support.h"

#include "core/l10n/localization.h"
#include "core/routing/route_row.h"
#include "core/routing/router.h"
#include "core/storage/local_storage_service.h"
#include "core/storage/record_database.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/edit_single_choice_chip.h"
#include "core/ui/widgets/fields.h"
#include "core/ui/widgets/toast.h"
#include "forms/pages/event/registration_form_body.h"
#include "forms/render/field_renderers.h"
#include "forms/pages/other_registration/event_other_registration_pages.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace vantel;
using namespace vantel::test;
using namespace vantel::rows;
using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace {

QString words(int n)
{
    QStringList w;
    for (int i = 0; i < n; ++i)
        w << u"word"_s;
    return w.join(u' ');
}

struct Harness {
    NetFixture f;
    QWidget window;
    std::unique_ptr<Router> router;

    Harness(const QString& start, bool paymentRequired, int submitStatus = 200)
    {
        LocalStorageService::eventUserIdSet(u"u1"_s);
        f.service.on("GET", u"api/v3/admission/*/application/query"_s,
                     Reply::json(200, formFixture(u"events/application.json"_s)));
        f.service.on("GET", u"api/v2/event/dashboard/dynamic/form/details/query/collection"_s,
                     Reply::json(200, formFixture(u"events/other_registration_form.json"_s)));
        f.service.on("GET", u"api/v2/event/dashboard/*/show/all/dynamic/data/*/queue"_s,
                     Reply::json(200, formFixture(u"other_registration_previous.json"_s)));
        f.service.on("POST", u"api/v2/event/dashboard/*/event/validation/*/queue"_s,
                     Reply::json(200, bj::object{{"obj", bj::object{{"allow_for_payment", paymentRequired}}}}));
        f.service.on("GET", u"api/v2/user/*/dash/query"_s, Reply::json(200, formFixture(u"events/master_user.json"_s)));
        f.service.on("PATCH", u"*"_s,
                     Reply::json(submitStatus, submitStatus == 200 ? bj::object{{"status", true}, {"message", "Saved"}}
                                                                   : bj::object{{"message", "Closed for edits"}}));
        const std::vector<RouteRow> table{
            {"/dashboard", "home", "EventUserDashboardPage"},
            {"other", "eventUserOtherRegistrationName", "EventOtherRegistrationFormPage",
             {queryOpt("cardId"), as("userId", query("uId")), query("evId"), query("appId")}, "home"},
            {"other-preview", "eventUserOtherRegistrationPreviewName", "PreviewEventOtherRegistrationFormPage",
             {query("appId"), queryOpt("cardId"), query("evId"), query("insId"), extra<std::vector<FormSection>>("sections"),
              query("uId"), redirectWithoutExtra()},
             "eventUserOtherRegistrationName"},
        };
        RouterConfig config;
        config.scope = f.scope.get();
        config.routes = routesOf(table);
        config.initialLocation = start;
        router = std::make_unique<Router>(std::move(config));
        auto* l = new QVBoxLayout(&window);
        l->setContentsMargins(0, 0, 0, 0);
        window.setProperty("vantelRouter", QVariant::fromValue<QObject*>(router.get()));
        l->addWidget(router->widget());
        window.resize(1280, 900);
        window.show();
    }
    ~Harness() { LocalStorageService::eventUserIdSet(QString()); }

    QWidget* top() const { return qobject_cast<QStackedWidget*>(router->widget())->currentWidget(); }
    template <class P>
    P* page() const
    {
        QWidget* t = top();
        if (auto* p = qobject_cast<P*>(t))
            return p;
        return t ? t->findChild<P*>() : nullptr;
    }
    // Fills nothing: the fixture's answers pass; opens the preview.
    PreviewEventOtherRegistrationFormPage* openPreview()
    {
        EventOtherRegistrationFormPage* fill = nullptr;
        if (!QTest::qWaitFor([&] { return (fill = page<EventOtherRegistrationFormPage>()) && fill->form()
                                          && fill->form()->button(); }, 10000))
            return nullptr;
        fill->form()->button()->click();
        PreviewEventOtherRegistrationFormPage* preview = nullptr;
        const bool opened =
            QTest::qWaitFor([&] { return (preview = page<PreviewEventOtherRegistrationFormPage>()) != nullptr; }, 5000);
        return opened ? preview : nullptr;
    }
    int count(const QByteArray& method, const QString& pattern) const { return f.service.count(method, pattern); }
    QStringList toasts()
    {
        QStringList out;
        for (QWidget* t : ui::visibleToasts(&window)) {
            auto* title = t->findChild<QLabel*>(u"toastTitle"_s);
            out << (title ? title->text() : QString());
        }
        return out;
    }
};

ui::ElevatedAsyncButton* readyButton(PreviewEventOtherRegistrationFormPage* p)
{
    ui::ElevatedAsyncButton* b = nullptr;
    const bool shown = QTest::qWaitFor([&] { return (b = p->submitButton()) != nullptr; }, 5000);
    return shown ? b : nullptr;
}

}  // namespace

class TestOtherRegistrationPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { DatabaseConfig::resetForTests(); }
    void cleanup() { DatabaseConfig::resetForTests(); }

    // The fill page edits when "cardId" came at all; the preview only when it
    // is not empty, and then never asks for payment and modifies the earlier
    // submission. Without payment the attendee lands back on the dashboard.
    void editOrNew_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("fillEdits");
        QTest::addColumn<bool>("previewEdits");
        QTest::addColumn<bool>("paymentRequired");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("path");
        QTest::newRow("new") << QString() << false << false << false << u"apply"_s
                             << u"api/v2/event/dashboard/u1/fill/app1/form"_s;
        QTest::newRow("card id present but empty") << u"&cardId="_s << true << false << false << u"apply"_s
                                                   << u"api/v2/event/dashboard/u1/fill/app1/form"_s;
        QTest::newRow("edit, payment required") << u"&cardId=c9"_s << true << true << true << u"apply"_s
                                                << u"api/v2/event/dashboard/u1/show/all/dynamic/data/app1/queue/modify"_s;
    }
    void editOrNew()
    {
        QFETCH(QString, query);
        QFETCH(bool, fillEdits);
        QFETCH(bool, previewEdits);
        QFETCH(bool, paymentRequired);
        QFETCH(QString, label);
        QFETCH(QString, path);
        Harness h(u"/dashboard/other?uId=u1&evId=ev1&appId=app1"_s + query, paymentRequired);
        auto* preview = h.openPreview();
        QVERIFY(preview);
        QCOMPARE(h.router->widget()->findChild<EventOtherRegistrationFormPage*>()->isEdit(), fillEdits);
        QCOMPARE(preview->isEdit(), previewEdits);
        auto* button = readyButton(preview);
        QVERIFY(button);
        QCOMPARE(button->text(), tx(label.toUtf8().constData()));
        QTRY_COMPARE(preview->titleField()->text(), u"Fast Graph Search"_s);  // the earlier title

        QTRY_VERIFY(preview->findChild<ui::EditChoiceChip*>(u"eventTypeChips"_s));
        preview->chooseEventType(u"Presenter"_s);
        preview->descriptionField()->setText(words(260));
        button->click();
        QTRY_COMPARE(h.count("PATCH", u"*"_s), 1);
        const RecordedRequest sent = h.f.service.requests().last();
        QCOMPARE(sent.path, path);
        QCOMPARE(serialized(sent.body.at("pay_data")),
                 u"{\"value\":\"Presenter\",\"amount\":1500,\"is_foreign\":false,\"fee_heads\":\"Registration\"}"_s);
        QCOMPARE(json::toQString(sent.body.at("old_abstract_title").as_string()), u"Fast Graph Search"_s);
        QTRY_VERIFY(!h.page<PreviewEventOtherRegistrationFormPage>() && !h.page<EventOtherRegistrationFormPage>());
        QVERIFY(h.toasts().contains(u"Success"_s));
    }

    // "India" sees the types without "is_foreign" true; any other country,
    // an empty one included, only the foreign ones.
    void eventTypeGroups()
    {
        std::vector<bj::object> types;
        const bj::value form = formFixture(u"events/other_registration_form.json"_s);
        for (const bj::value& t : form.at("types").as_array())
            types.push_back(t.as_object());
        const auto values = [&](const QString& country) {
            QStringList out;
            for (const bj::object& t : eventTypesFor(types, country))
                out << json::toQString(t.at("value").as_string());
            return out;
        };
        QCOMPARE(values(u"India"_s), (QStringList{u"Presenter"_s, u"Listener"_s}));
        QCOMPARE(values(u"Nepal"_s), (QStringList{u"Presenter (overseas)"_s}));
        QCOMPARE(values(QString()), (QStringList{u"Presenter (overseas)"_s}));
        QCOMPARE(values(u"india"_s), (QStringList{u"Presenter (overseas)"_s}));
    }

    // 249 words fail, 250 and 500 pass; the field refuses a 501st word.
    void abstractWords()
    {
        QCOMPARE(abstractDescriptionError(words(249)), tx("paper_abstract_description_must_be_between_250_to_500_words"));
        QCOMPARE(abstractDescriptionError(words(250)), QString());
        QCOMPARE(abstractDescriptionError(u"  "_s + words(500) + u"\n"_s), QString());
        QCOMPARE(abstractDescriptionError(QString()), tx("please_enter_paper_abstract_description"));

        Harness h(u"/dashboard/other?uId=u1&evId=ev1&appId=app1"_s, false);
        auto* preview = h.openPreview();
        QVERIFY(preview);
        auto* edit = qobject_cast<QPlainTextEdit*>(preview->descriptionField()->input());
        QVERIFY(edit);
        QTRY_COMPARE(preview->titleField()->text(), u"Fast Graph Search"_s);
        edit->setPlainText(words(500));
        edit->moveCursor(QTextCursor::End);
        QTest::keyClicks(edit, u" more"_s);
        QCOMPARE(edit->toPlainText(), words(500) + u" "_s);
        QCOMPARE(MaxWordFormatter::wordCount(edit->toPlainText()), 500);
    }

    // Without a type nothing is sent; a refused submission keeps the page,
    // its texts, the chosen type and a ready button.
    void failedSubmissionKeepsThePage()
    {
        Harness h(u"/dashboard/other?uId=u1&evId=ev1&appId=app1"_s, false, 500);
        auto* preview = h.openPreview();
        QVERIFY(preview);
        auto* button = readyButton(preview);
        QTRY_COMPARE(preview->titleField()->text(), u"Fast Graph Search"_s);
        preview->descriptionField()->setText(words(300));
        button->click();
        QTRY_VERIFY(h.toasts().contains(u"Select Event Type"_s));
        QCOMPARE(h.count("PATCH", u"*"_s), 0);
        QTRY_VERIFY(!button->busy());

        QTRY_VERIFY(preview->findChild<ui::EditChoiceChip*>(u"eventTypeChips"_s));
        preview->chooseEventType(u"Listener"_s);
        button->click();
        QTRY_COMPARE(h.count("PATCH", u"*"_s), 1);
        QTRY_VERIFY(!button->busy());
        QCOMPARE(h.page<PreviewEventOtherRegistrationFormPage>(), preview);
        QCOMPARE(preview->descriptionField()->text(), words(300));
        QCOMPARE(json::toQString(preview->eventType()->at("value").as_string()), u"Listener"_s);
        QVERIFY(!h.toasts().contains(u"Success"_s));
    }
};

QTEST_MAIN(TestOtherRegistrationPages)
#include "tst_other_registration_pages.moc"
