// The event registration pages against the stand-in service, offscreen: what
// the form page hands to the preview (an attendee's empty details, the nine
// details of an on-the-spot registration, the route by mode), which sections
// and fee link the preview takes, and the registration itself: its kind, the
// payment page, a success without a payment page, an amount that is not a
// whole number and a failed request.

#include "forms/pages/collection/collection_preview_parts.h"
#include "forms/form_test_support.h"
#include "support/net/net_fixture.h"
#include "forms/form_test_support.h"

#include "core/app/restart.h"
#include "core/routing/page_registry.h"
#include "core/routing/route_row.h"
#include "core/routing/router.h"
#include "core/storage/record_database.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/dropdowns.h"
#include "core/ui/widgets/fields.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/toast.h"
#include "core/l10n/localization.h"
#include "core/payment/payment_pop.h"
#include "forms/pages/event/event_form_rules.h"
#include "forms/pages/event/event_user_form_page.h"
#include "forms/pages/event/event_user_form_preview_page.h"
#include "forms/pages/event/registration_form_body.h"
#include "routes/route_types.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace vantel;
using namespace vantel::test;
using namespace vantel::rows;
using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace {

FormSections registrationForm() { return readSections(formFixture(u"events/registration_form.json"_s).at("app_form")); }

// The routes as the event tables declare them, under a detail page and the
// attendee's dashboard (both placeholders).
std::vector<RouteDef> eventRoutes()
{
    const std::vector<RouteRow> table{
        {"/detail/:evId", "detail", "EventDetailViewPage", {path("evId")}},
        {"form", "eventFormName", "EventUserFormPage", {fixed("userId", ""), path("evId")}, "detail"},
        {"preview", "eventFormPreviewName", "EventUserFormPreviewPage",
         {query("evId"), query("insId"), query("uId"), extraMember("newForm", &EventFormPreviewExtra::newForm),
          extraMember("userData", &EventFormPreviewExtra::userData), redirectWithoutExtra()},
         "eventFormName"},
        {"/dashboard", "home", "EventUserDashboardPage"},
        {"attend", "eventUserFormName", "EventUserFormPage", {as("userId", query("uId")), query("evId")}, "home"},
        {"attend-preview", "eventUserFormPreviewName", "EventUserFormPreviewPage",
         {query("insId"), query("evId"), query("uId"), extraMember("newForm", &EventFormPreviewExtra::newForm),
          extraMember("userData", &EventFormPreviewExtra::userData), redirectWithoutExtra()},
         "eventUserFormName"},
        {"side", "sideEventUserFormName", "SideEventUserFormPage", {as("userId", query("uId")), query("sevId")}, "home"},
        {"side-preview", "sideEventUserFormPreviewName", "SideEventUserFormPreviewPage",
         {query("insId"), query("sevId"), query("uId"), extra<std::vector<FormSection>>("sections"),
          redirectWithoutExtra()},
         "sideEventUserFormName"},
    };
    return routesOf(table);
}

// The pages inside a restartable root, so a restart can be seen.
struct Harness {
    NetFixture f;
    std::unique_ptr<AppRoot> root;
    QPointer<Router> router;
    QString start;

    explicit Harness(QString location, std::optional<double> amount = std::nullopt) : start(std::move(location))
    {
        bj::value form = formFixture(u"events/registration_form.json"_s);
        if (amount)
            form.at("app_form").at(3).at("form_checklist").at(0).at("feesLinkingValue").as_object()["payable_amount"] =
                *amount;
        f.service.on("GET", u"api/v2/event/dashboard/*/one/main/event"_s,
                     Reply::json(200, formFixture(u"events/one_event.json"_s)));
        f.service.on("GET", u"api/v2/event/dashboard/*/one/side/event"_s,
                     Reply::json(200, formFixture(u"events/one_side_event.json"_s)));
        f.service.on("GET", u"api/v2/event/dashboard/dynamic/form/details/*"_s, Reply::json(200, form));
        f.service.on("GET", u"api/v3/admission/one/institute/charges/*/query"_s,
                     Reply::json(200, formFixture(u"collection/charges.json"_s)));
        f.service.on("GET", u"api/v2/event/dashboard/all/country/queue"_s,
                     Reply::json(200, json::parse(std::string_view(R"({"all_country":["India","Nepal"]})"))));
        f.service.on("GET", u"api/v2/event/dashboard/one/country/all/states/queue"_s,
                     Reply::json(200, json::parse(std::string_view(R"({"all_country":["Goa","Kerala"]})"))));
        root = std::make_unique<AppRoot>([this](AppRoot*) -> QWidget* {
            auto* holder = new QWidget;
            RouterConfig config;
            config.scope = f.scope.get();
            config.routes = eventRoutes();
            config.initialLocation = start;
            auto* r = new Router(std::move(config), holder);
            router = r;
            auto* l = new QVBoxLayout(holder);
            l->setContentsMargins(0, 0, 0, 0);
            holder->setProperty("vantelRouter", QVariant::fromValue<QObject*>(r));
            l->addWidget(r->widget());
            return holder;
        });
        root->resize(1280, 900);
        root->show();
    }

    QWidget* top() const
    {
        auto* stack = router ? qobject_cast<QStackedWidget*>(router->widget()) : nullptr;
        return stack ? stack->currentWidget() : nullptr;
    }
    template <class P>
    P* page() const
    {
        QWidget* t = top();
        if (auto* p = qobject_cast<P*>(t))
            return p;
        return t ? t->findChild<P*>() : nullptr;
    }
    QStringList toasts() const
    {
        QStringList out;
        for (QWidget* t : ui::visibleToasts(root.get())) {
            auto* title = t->findChild<QLabel*>(u"toastTitle"_s);
            auto* detail = t->findChild<QLabel*>(u"toastDescription"_s);
            // The description may be broken into lines.
            out << (title ? title->text() : QString()) + (detail ? u" / "_s + detail->text().simplified() : QString());
        }
        return out;
    }
};

template <class P>
RegistrationFormFrame* loadedForm(Harness& h)
{
    P* page = nullptr;
    if (!QTest::qWaitFor([&] { return (page = h.page<P>()) && page->form() && page->form()->button(); }, 10000))
        return nullptr;
    return page->form();
}

void setLead(QWidget* in, const char* name, const QString& text)
{
    auto* field = in->findChild<ui::LeadTextformField*>(QString::fromLatin1(name));
    QVERIFY2(field, name);
    field->input()->setText(text);
}

}  // namespace

class TestEventRegistrationPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { DatabaseConfig::resetForTests(); }
    void cleanup() { DatabaseConfig::resetForTests(); }

    // The preview's sections and fee link: a fee-linked answer in a hidden
    // section or in a field a controller hides gives none; the first of the
    // rest counts; the amount must be a whole number.
    void previewSectionsAndFee()
    {
        const FormSections form = registrationForm();
        const FormSections shownOnForm = collectionVisibleSections(form);
        QStringList ids;
        for (const FormSection& s : shownOnForm)
            ids << s.id;
        QCOMPARE(ids, (QStringList{u"sec_person"_s, u"sec_student"_s, u"sec_fees"_s}));

        const FormSections visible = eventPreviewSections(form);
        QStringList fields;
        for (const FormSection& s : visible)
            for (const FormChecklist& c : s.formChecklist)
                fields << c.id;
        // f_roll is hidden by its controller; sec_empty stays for its subject group.
        QCOMPARE(fields, (QStringList{u"f_name"_s, u"f_kind"_s, u"f_college"_s, u"f_pass"_s, u"f_second"_s}));
        QCOMPARE(visible.last().id, u"sec_empty"_s);
        QCOMPARE(serialized(*firstFeeLink(visible)), u"{\"payable_amount\":300,\"fee_head\":\"Day pass\"}"_s);

        FormSections unanswered = form;
        unanswered[3].formChecklist[0].mainValue.clear();
        QCOMPARE(serialized(*firstFeeLink(eventPreviewSections(unanswered))), u"{\"payable_amount\":150}"_s);

        const struct {
            const char* link;
            std::optional<qint64> whole;
        } amounts[] = {{R"({"payable_amount":300})", 300},   {R"({"payable_amount":300.0})", 300},
                       {R"({"payable_amount":300.5})", {}},  {R"({"payable_amount":"300"})", {}},
                       {R"({"payable_amount":null})", {}},   {R"({"fee":1})", {}}};
        for (const auto& a : amounts)
            QCOMPARE(collectionPayableAmount(json::parse(std::string_view(a.link)).as_object()), a.whole);
    }

    // An attendee sees only the form and hands on empty details; an
    // organiser's on-the-spot registration asks for the person's details
    // first, checks them, and hands on the nine keys in order.
    void formPageOpensThePreview_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("onSpot");
        QTest::newRow("attendee") << u"/dashboard/attend?uId=u1&evId=ev1"_s << false;
        QTest::newRow("on the spot") << u"/detail/ev1/form"_s << true;
    }
    void formPageOpensThePreview()
    {
        QFETCH(QString, start);
        QFETCH(bool, onSpot);
        Harness h(start);
        RegistrationFormFrame* form = loadedForm<EventUserFormPage>(h);
        QVERIFY(form);
        QCOMPARE(form->findChild<QLabel*>(u"formTitle"_s)->text(), u"TechFest 2026 Registration"_s);
        QCOMPARE(form->sectionWidgets().size(), 3);
        QCOMPARE(bool(form->ownInputs()), onSpot);
        if (onSpot) {
            form->button()->click();
            QTest::qWait(50);
            QVERIFY(h.page<EventUserFormPage>());  // name and e-mail are missing: no preview
            setLead(form->ownInputs(), "nameField", u"  "_s);  // only an empty name fails
            setLead(form->ownInputs(), "emailField", u"asha@example"_s);
            QTest::keyClicks(form->ownInputs()->findChild<ui::LeadTextformField*>(u"phoneField"_s)->input(), u"98a76"_s);
            QTest::qWait(600);
            form->button()->click();
            QTest::qWait(50);
            QVERIFY(h.page<EventUserFormPage>());  // not an e-mail address
            setLead(form->ownInputs(), "emailField", u"asha@example.com"_s);
            auto* country = form->ownInputs()->findChild<ui::EditDropDownMenu<QString>*>(u"countryMenu"_s);
            QTRY_VERIFY(country = form->ownInputs()->findChild<ui::EditDropDownMenu<QString>*>(u"countryMenu"_s));
            country->choose(0);
            QTRY_VERIFY(form->ownInputs()->findChild<ui::EditDropDownMenu<QString>*>(u"stateMenu"_s));
            form->ownInputs()->findChild<ui::EditDropDownMenu<QString>*>(u"stateMenu"_s)->choose(1);
            QTest::qWait(600);
        }
        form->button()->click();
        EventUserFormPreviewPage* preview = nullptr;
        QTRY_VERIFY(preview = h.page<EventUserFormPreviewPage>());
        QCOMPARE(preview->route().name, onSpot ? u"eventFormPreviewName"_s : u"eventUserFormPreviewName"_s);
        QCOMPARE(preview->route().queryParameters.value(u"insId"_s), u"ins7"_s);
        QCOMPARE(preview->route().queryParameters.value(u"uId"_s), onSpot ? QString() : u"u1"_s);
        QCOMPARE(preview->route().queryParameters.value(u"evId"_s), u"ev1"_s);
        QCOMPARE(preview->feeLink().has_value(), true);
        QCOMPARE(preview->applyButton()->text(), u"Rs. 300 Pay & Apply"_s);
        const auto details = preview->findChild<QWidget*>(u"onSpotDetailsGrid"_s);
        QCOMPARE(bool(details), onSpot);
        if (onSpot)
            QCOMPARE(serialized(preview->details()),
                     uR"({"sample_pic":"","userSuffix":"","userLegalName":"  ","userEmail":"asha@example.com","userPhoneNumber":"9876","institute":"ins7","event_country":"India","event_state":"Kerala","login_type_validate":"EVENT_USER"})"_s);
        else
            QVERIFY(preview->details().empty());
    }

    // The registration: its kind follows the details; the payment page opens,
    // then an attendee's application restarts and an organiser lands on the
    // event's page. A success without a payment page, an amount that is not
    // a whole number and a refused request keep the preview with a ready
    // button; only the first of these sends anything.
    void registration_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<double>("amount");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("redirect");
        QTest::addColumn<QString>("type");   // empty: nothing may be sent
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("ends");   // "restart", "detail" or "stays"
        const QString pay = u"https://payments.example.test/pay/order-81"_s;
        QTest::newRow("attendee") << u"/dashboard/attend?uId=u1&evId=ev1"_s << 300.0 << 200 << pay
                                  << u"EVENT_REGISTRATION"_s << u"Process with Payment"_s << u"restart"_s;
        QTest::newRow("on the spot") << u"/detail/ev1/form"_s << 300.0 << 200 << pay << u"ON_SPOT_REGISTRATION"_s
                                     << u"Process with Payment"_s << u"detail"_s;
        QTest::newRow("side event") << u"/dashboard/side?uId=u1&sevId=se1"_s << 300.0 << 200 << pay
                                    << u"SIDE_EVENT_REGISTRATION"_s << u"Process with Payment"_s << u"restart"_s;
        QTest::newRow("no payment page") << u"/dashboard/attend?uId=u1&evId=ev1"_s << 300.0 << 200 << QString()
                                         << u"EVENT_REGISTRATION"_s
                                         << u"Report this Error / "_s + tx("no_payment_page_came_back") << u"stays"_s;
        QTest::newRow("refused") << u"/dashboard/attend?uId=u1&evId=ev1"_s << 300.0 << 500 << pay
                                 << u"EVENT_REGISTRATION"_s << u"Report this Error / "_s << u"stays"_s;
        QTest::newRow("fractional amount") << u"/dashboard/attend?uId=u1&evId=ev1"_s << 300.5 << 200 << pay
                                           << QString() << tx("sww") << u"stays"_s;
    }
    void registration()
    {
        QFETCH(QString, start);
        QFETCH(double, amount);
        QFETCH(int, status);
        QFETCH(QString, redirect);
        QFETCH(QString, type);
        QFETCH(QString, toast);
        QFETCH(QString, ends);
        setPaymentViewFactoryForTests([](const QUrl&) { return new QWidget; });
        Harness h(start, amount == 300.0 ? std::nullopt : std::optional<double>(amount));
        h.f.service.on("POST", u"api/v3/payment/phone/pe/generateTxnToken"_s,
                       Reply::json(status, bj::object{{"response", bj::object{{"redirectUrl", json::fromQString(redirect)}}}}));
        const bool side = start.contains(u"/side"_s);
        const bool onSpot = start.startsWith(u"/detail"_s);
        RegistrationFormFrame* form = side ? loadedForm<SideEventUserFormPage>(h) : loadedForm<EventUserFormPage>(h);
        QVERIFY(form);
        if (onSpot) {
            setLead(form->ownInputs(), "nameField", u"Asha Rao"_s);
            setLead(form->ownInputs(), "emailField", u"asha@example.com"_s);
        }
        form->button()->click();
        EventRegistrationPreview* preview = nullptr;
        QTRY_VERIFY(preview = h.page<EventRegistrationPreview>());
        const int generation = h.root->generation();
        preview->applyButton()->click();
        if (!type.isEmpty()) {
            QAbstractButton* pay = nullptr;
            QTRY_VERIFY(pay = h.root->findChild<QAbstractButton*>(u"makePayment"_s));
            pay->click();
            QTRY_COMPARE(h.f.service.count("POST", u"*"_s), 1);
            const RecordedRequest sent = h.f.service.requests().last();
            QCOMPARE(json::toQString(sent.body.at("type").as_string()), type);
            QCOMPARE(sent.body.at("amount"), bj::value(300));
            QCOMPARE(sent.body.at("data_collection").as_object().contains("userLegalName"), onSpot);
        }
        QTRY_VERIFY2(h.toasts().contains(toast), qPrintable(h.toasts().join(u" | "_s)));
        if (ends == u"stays") {
            QTRY_VERIFY(!preview->applyButton()->busy());
            QCOMPARE(h.page<EventRegistrationPreview>(), preview);
            QVERIFY(!h.root->findChild<QWidget*>(u"phonePePaymentPop"_s));
            if (type.isEmpty())
                QCOMPARE(h.f.service.count("POST", u"*"_s), 0);
            setPaymentViewFactoryForTests({});
            return;
        }
        QAbstractButton* done = nullptr;
        QTRY_VERIFY(done = h.root->findChild<QAbstractButton*>(u"doneButton"_s));
        done->click();
        if (ends == u"restart")
            QTRY_COMPARE(h.root->generation(), generation + 1);
        else  // back on the event's page: the preview and the form page are closed
            QTRY_VERIFY(!h.page<EventRegistrationPreview>() && !h.router->widget()->findChild<EventUserFormPage*>());
        setPaymentViewFactoryForTests({});
    }
};

QTEST_MAIN(TestEventRegistrationPages)
#include "tst_event_registration_pages.moc"
