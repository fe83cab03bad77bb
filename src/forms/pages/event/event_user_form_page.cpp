#include "forms/pages/event/event_user_form_page.h"

#include "forms/pages/collection/collection_preview_parts.h"
#include "auth/providers.h"
#include "core/async/latch.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/module/registration.h"
#include "core/routing/router.h"
#include "core/storage/local_storage_service.h"
#include "core/ui/render/api_data_handler.h"
#include "core/ui/util/my_utils.h"
#include "core/ui/widgets/fields.h"
#include "core/ui/widgets/flow_layout.h"
#include "events/event_providers.h"
#include "forms/frame/form_sizes.h"
#include "forms/pages/event/registration_form_body.h"
#include "forms/state/form_families.h"
#include "routes/route_types.h"

#include <QLineEdit>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace vantel {

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<> awaitPage(QCoro::Task<std::any> page) { co_await std::move(page); }

std::vector<FormSection> asVector(const FormSections& sections) { return {sections.begin(), sections.end()}; }

// A details input's width: the window on mobile, 40 % on tablet, a quarter beyond.
int detailWidth(const QWidget* context)
{
    const double w = formWindowWidth(context);
    switch (breakpointFor(w)) {
    case Breakpoint::mobile: return int(w) - int(ScreenAdapter::w(48));
    case Breakpoint::tablet: return int(0.4 * w);
    default: return int(0.25 * w);
    }
}

// The wrapping row of the details inputs; each input keeps its width class.
class DetailsRow : public QWidget {
public:
    DetailsRow() : m_flow(new ui::FlowLayout(this, int(ScreenAdapter::w(16)), int(ScreenAdapter::h(8))))
    {
        m_flow->setContentsMargins(0, 0, 0, 0);
    }
    void add(QWidget* w)
    {
        w->setFixedWidth(detailWidth(this));
        m_flow->addWidget(w);
    }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        const int width = detailWidth(this);
        for (int i = 0; i < m_flow->count(); ++i)
            if (QWidget* w = m_flow->itemAt(i)->widget())
                w->setFixedWidth(width);
    }

private:
    ui::FlowLayout* m_flow;
};

ui::LeadTextformField* detailField(const char* icon, const char* label, const char* hint, QString* storage,
                                   ui::Validator check, bool digits, const char* name)
{
    ui::LeadFieldOptions o;
    o.iconAsset = QString::fromLatin1(icon);
    o.title = tx(label);
    o.placeholder = tx(hint);
    o.validator = std::move(check);
    o.numberKeyboard = digits;
    o.initialValue = *storage;
    auto* f = new ui::LeadTextformField(o);
    f->setObjectName(QString::fromLatin1(name));
    QObject::connect(f->input(), &QLineEdit::textChanged, f, [storage](const QString& t) { *storage = t; });
    return f;
}

// A list of names as a dropdown; a failed load offers a retry in its place.
QWidget* namesDropdown(state::Scope& scope, state::ProviderHandle<state::AsyncHolderPtr<QStringList>> handle,
                       const QString& title, const QString& hint, std::optional<QString> value,
                       std::function<void(const QString&)> onChanged, const char* name)
{
    auto* view = ui::ApiDataHandler::handleDropDownApiData<QStringList>(
        scope, std::move(handle), [title, hint, value, onChanged, name](const QStringList& names) -> QWidget* {
            std::vector<ui::EditDropDownMenu<QString>::Item> items;
            for (const QString& n : names)
                items.push_back({n, n});
            auto* menu = new ui::EditDropDownMenu<QString>(title, hint, std::move(items), onChanged, value);
            menu->setObjectName(QString::fromLatin1(name));
            return menu;
        });
    return view;
}

}  // namespace

// ---- event ----

EventUserFormPage::EventUserFormPage(const PageContext& c)
    : Page(c), m_userId(values().text(u"userId")), m_eventId(values().text(u"evId")),
      m_picture(std::make_shared<auth::PictureKeyHolder>())
{
    if (values().has(u"designationId"))
        m_memberRouteId = values().text(u"designationId");
    // The picker writes the picture's key into the page's details.
    m_picture->addListener([details = m_details, holder = std::weak_ptr<auth::PictureKeyHolder>(m_picture)] {
        if (auto h = holder.lock())
            details->picture = h->state().value_or(QString());
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QPointer<EventUserFormPage> self(this);
    layout->addWidget(ui::ApiDataHandler::handleApiData<OneEventModel>(
        scope(), getOneEventDetailProvider(m_eventId), [self](const OneEventModel& event) -> QWidget* {
            if (!self)
                return new QWidget;
            const QString instituteId = event.instituteId();
            RegistrationFormOptions o;
            o.title = event.eventTitle;
            o.buttonLabel = txLabel("preview");
            if (self->onSpot())
                o.ownInputs = [self, instituteId]() -> QWidget* { return self ? self->buildDetails(instituteId) : new QWidget; };
            o.visible = collectionVisibleSections;
            o.onDone = [self, instituteId](const FormSections& sections) {
                if (self)
                    self->openPreview(sections, instituteId);
            };
            return new RegistrationFormBody<GetDynamicEventUserApplicationForm>(
                self, getDynamicEventUserApplicationFormProvider(self->m_eventId), std::move(o));
        }));
}

RegistrationFormFrame* EventUserFormPage::form() const { return findChild<RegistrationFormFrame*>(); }

QWidget* EventUserFormPage::buildDetails(const QString&)
{
    auto* box = new QWidget;
    box->setObjectName(u"onSpotDetails"_s);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, int(ScreenAdapter::h(8)), 0, 0);
    col->addWidget(new auth::ProfileImagePicWidget(tx("profile_picture"), m_picture));

    auto* row = new DetailsRow;
    OnSpotDetails& d = *m_details;
    row->add(detailField(":/assets/svg/ppesss.svg", TX("prefix"), TX("please_enter_prefix"), &d.prefix, {}, false,
                         "prefixField"));
    row->add(detailField(":/assets/svg/ppesss.svg", TX("name"), TX("please_enter_name"), &d.name,
                         [](const QString& t) { return t.isEmpty() ? tx("please_enter_name") : QString(); }, false,
                         "nameField"));
    row->add(detailField(":/assets/svg/phone_email.svg", TX("email"), TX("please_enter_email"), &d.email,
                         [](const QString& t) {
                             if (t.isEmpty())
                                 return tx("please_enter_email");
                             return ui::MyUtils::isValidEmail(t) ? QString() : tx("please_enter_valid_email");
                         },
                         false, "emailField"));
    row->add(detailField(":/assets/svg/phone_email.svg", TX("phone_number"), TX("please_enter_phone_number"), &d.phone,
                         {}, true, "phoneField"));

    QPointer<EventUserFormPage> self(this);
    auto* stateHost = new QWidget;
    stateHost->setObjectName(u"stateHost"_s);
    auto* stateLayout = new QVBoxLayout(stateHost);
    stateLayout->setContentsMargins(0, 0, 0, 0);
    QPointer<QWidget> host(stateHost);
    // The state list of the chosen country, or nothing before a country is chosen.
    auto showStates = [self, host, stateLayout] {
        if (!self || !host)
            return;
        while (QLayoutItem* item = stateLayout->takeAt(0)) {
            if (QWidget* w = item->widget()) {
                w->hide();
                w->deleteLater();
            }
            delete item;
        }
        const auto& country = self->m_details->country;
        host->setVisible(country.has_value());
        if (!country)
            return;
        stateLayout->addWidget(namesDropdown(self->scope(), allStatesProvider(*country), tx("select_state"),
                                             tx("please_select_state"), self->m_details->state,
                                             [self](const QString& s) {
                                                 if (self)
                                                     self->m_details->state = s;
                                             },
                                             "stateMenu"));
    };
    row->add(namesDropdown(scope(), allCountriesProvider.handle(), tx("select_country"), tx("please_select_country"),
                           m_details->country,
                           [self, showStates](const QString& c) {
                               if (!self || self->m_details->country == c)
                                   return;
                               // Another country: its states, none chosen.
                               self->m_details->country = c;
                               self->m_details->state.reset();
                               showStates();
                           },
                           "countryMenu"));
    row->add(stateHost);
    showStates();
    col->addWidget(row);
    return box;
}

void EventUserFormPage::openPreview(const FormSections& sections, const QString& instituteId)
{
    const QMap<QString, QString> query{{u"evId"_s, m_eventId}, {u"uId"_s, m_userId}, {u"insId"_s, instituteId}};
    EventFormPreviewExtra extra;
    extra.newForm = asVector(sections);
    if (!onSpot()) {
        detach(awaitPage(router().pushNamed(u"eventUserFormPreviewName"_s, {}, query, std::any(std::move(extra)))),
               "event preview");
        return;
    }
    extra.userData = onSpotRecord(*m_details, instituteId);
    QMap<QString, QString> path{{u"evId"_s, m_eventId}};
    if (m_memberRouteId)
        path.insert(u"id"_s, *m_memberRouteId);
    const QString name = LocalStorageService::userIdGet().isEmpty() ? u"eventFormPreviewName"_s
                                                                     : u"eventFormPreviewName_User"_s;
    detach(awaitPage(router().pushNamed(name, path, query, std::any(std::move(extra)))), "event preview");
}

// ---- side event ----

SideEventUserFormPage::SideEventUserFormPage(const PageContext& c)
    : Page(c), m_userId(values().text(u"userId")), m_sideEventId(values().text(u"sevId"))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QPointer<SideEventUserFormPage> self(this);
    layout->addWidget(ui::ApiDataHandler::handleApiData<OneSideEventModel>(
        scope(), getoneSideEventstDetailProvider(m_sideEventId), [self](const OneSideEventModel& event) -> QWidget* {
            if (!self)
                return new QWidget;
            const QString instituteId = event.instituteId();
            RegistrationFormOptions o;
            o.title = event.sideEventTitle;
            o.buttonLabel = txLabel("preview");
            o.visible = collectionVisibleSections;
            o.onDone = [self, instituteId](const FormSections& sections) {
                if (!self)
                    return;
                const QMap<QString, QString> query{
                    {u"sevId"_s, self->m_sideEventId}, {u"uId"_s, self->m_userId}, {u"insId"_s, instituteId}};
                detach(awaitPage(self->router().pushNamed(u"sideEventUserFormPreviewName"_s, {}, query,
                                                          std::any(asVector(sections)))),
                       "side event preview");
            };
            return new RegistrationFormBody<GetDynamicSideEventUserApplicationForm>(
                self, getDynamicSideEventUserApplicationFormProvider(self->m_sideEventId), std::move(o));
        }));
}

RegistrationFormFrame* SideEventUserFormPage::form() const { return findChild<RegistrationFormFrame*>(); }

VANTEL_REGISTER(event_form_pages)
{
    registerPage<EventUserFormPage>("EventUserFormPage");
    registerPage<SideEventUserFormPage>("SideEventUserFormPage");
}

}  // namespace vantel
