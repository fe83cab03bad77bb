// Pictures of the event registration pages (build/gallery/events): the
// on-the-spot form page with its details and sections, and its preview with
// the details grid and the pay button, light and dark, at a desktop width.

#include "forms/form_test_support.h"
#include "support/gallery/gallery_dir.h"
#include "support/net/net_fixture.h"

#include "core/routing/route_row.h"
#include "core/routing/router.h"
#include "core/storage/record_database.h"
#include "core/ui/theme/theme.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/fields.h"
#include "forms/pages/event/event_user_form_page.h"
#include "forms/pages/event/event_user_form_preview_page.h"
#include "forms/pages/event/registration_form_body.h"
#include "routes/route_types.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace vantel;
using namespace vantel::test;
using namespace vantel::rows;
using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace {

}  // namespace

class TestGalleryEventForms : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { DatabaseConfig::resetForTests(); }
    void cleanup() { DatabaseConfig::resetForTests(); }

    void pages_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void pages()
    {
        QFETCH(bool, dark);
        ui::applyTheme(dark ? ui::CustomAppTheme::darkTheme() : ui::CustomAppTheme::lightTheme());
        NetFixture f;
        f.service.on("GET", u"api/v2/event/dashboard/*/one/main/event"_s,
                     Reply::json(200, formFixture(u"events/one_event.json"_s)));
        f.service.on("GET", u"api/v2/event/dashboard/dynamic/form/details/*"_s,
                     Reply::json(200, formFixture(u"events/registration_form.json"_s)));
        f.service.on("GET", u"api/v2/event/dashboard/all/country/queue"_s,
                     Reply::json(200, json::parse(std::string_view(R"({"all_country":["India","Nepal"]})"))));
        const std::vector<RouteRow> table{
            {"/detail/:evId", "detail", "EventDetailViewPage", {path("evId")}},
            {"form", "eventFormName", "EventUserFormPage", {fixed("userId", ""), path("evId")}, "detail"},
            {"preview", "eventFormPreviewName", "EventUserFormPreviewPage",
             {query("evId"), query("insId"), query("uId"), extraMember("newForm", &EventFormPreviewExtra::newForm),
              extraMember("userData", &EventFormPreviewExtra::userData), redirectWithoutExtra()},
             "eventFormName"},
        };
        RouterConfig config;
        config.scope = f.scope.get();
        config.routes = routesOf(table);
        config.initialLocation = u"/detail/ev1/form"_s;
        Router router(std::move(config));
        QWidget window;
        window.setProperty("vantelRouter", QVariant::fromValue<QObject*>(&router));
        auto* l = new QVBoxLayout(&window);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(router.widget());
        window.resize(1280, 1000);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* stack = qobject_cast<QStackedWidget*>(router.widget());
        EventUserFormPage* page = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((page = stack->currentWidget()->findChild<EventUserFormPage*>()
                                             ?: qobject_cast<EventUserFormPage*>(stack->currentWidget()))
                                     && page->form() && page->form()->button(),
                                 10000);
        const auto type = [&](const char* name, const QString& text) {
            page->findChild<ui::LeadTextformField*>(QString::fromLatin1(name))->input()->setText(text);
        };
        type("prefixField", u"Dr."_s);
        type("nameField", u"Asha Rao"_s);
        type("emailField", u"asha@example.com"_s);
        type("phoneField", u"9876543210"_s);
        QTest::qWait(300);
        const QString suffix = dark ? u"-dark.png"_s : u"-light.png"_s;
        QVERIFY(window.grab().save(galleryDir(u"events"_s) + u"/event-form-on-the-spot"_s + suffix));

        page->form()->button()->click();
        EventUserFormPreviewPage* preview = nullptr;
        QTRY_VERIFY(preview = qobject_cast<EventUserFormPreviewPage*>(stack->currentWidget())
                                  ?: stack->currentWidget()->findChild<EventUserFormPreviewPage*>());
        QTest::qWait(400);
        QVERIFY(window.grab().save(galleryDir(u"events"_s) + u"/event-preview-on-the-spot"_s + suffix));
        ui::applyTheme(ui::CustomAppTheme::lightTheme());
    }
};

QTEST_MAIN(TestGalleryEventForms)
#include "tst_gallery_event_forms.moc"
