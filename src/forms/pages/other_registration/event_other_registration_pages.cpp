#include "forms/pages/other_registration/event_other_registration_pages.h"

#include "core/app/restart.h"
#include "core/async/latch.h"
#include "core/json/json.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/module/registration.h"
#include "core/payment/payment_pop.h"
#include "core/routing/router.h"
#include "core/ui/render/api_data_handler.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/edit_single_choice_chip.h"
#include "core/ui/widgets/fields.h"
#include "core/ui/widgets/shimmer.h"
#include "core/ui/widgets/toast.h"
#include "events/event_providers.h"
#include "forms/frame/form_frame.h"
#include "forms/frame/form_sizes.h"
#include "forms/pages/collection/collection_preview_parts.h"
#include "forms/pages/collection/form_collection_payment.h"
#include "forms/pages/event/event_form_rules.h"
#include "forms/pages/event/registration_form_body.h"
#include "forms/pages/event/registration_preview_parts.h"
#include "forms/preview/form_preview_gate.h"
#include "forms/render/field_renderers.h"
#include "forms/service/form_providers.h"
#include "forms/state/form_families.h"
#include "institute/admission/service_admission.h"
#include "member/shell/service_pannel.h"

#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vantel {

using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace {

constexpr int kMinWords = 250;
constexpr int kMaxWords = 500;

QCoro::Task<> awaitPage(QCoro::Task<std::any> page) { co_await std::move(page); }

QString textOf(const bj::object& o, std::string_view key)
{
    const bj::value* v = o.if_contains(key);
    return v && v->is_string() ? json::toQString(v->get_string()) : QString();
}

bool isForeign(const bj::object& type)
{
    const bj::value* v = type.if_contains("is_foreign");
    return v && v->is_bool() && v->get_bool();
}

QCoro::Task<> payThenRestart(QPointer<QWidget> page, QString address)
{
    co_await phonePePaymentPop(page, address);
    if (page)
        co_await restartMyApp(page);
}

}  // namespace

// ---- fill page ----

EventOtherRegistrationFormPage::EventOtherRegistrationFormPage(const PageContext& c)
    : Page(c), m_userId(values().text(u"userId")), m_eventId(values().text(u"evId")),
      m_applicationId(values().text(u"appId"))
{
    m_cardId = values().get<std::optional<QString>>(u"cardId");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QPointer<EventOtherRegistrationFormPage> self(this);
    layout->addWidget(ui::ApiDataHandler::handleApiData<OneApplyDetail>(
        scope(), getApplicationDetailProvider(m_applicationId), [self](const OneApplyDetail& detail) -> QWidget* {
            if (!self)
                return new QWidget;
            const QString instituteId = detail.institute.id;
            RegistrationFormOptions o;
            o.title = detail.applicationName;
            o.buttonLabel = txLabel("next");
            o.buttonHeight = 45;
            o.visible = collectionVisibleSections;
            o.onDone = [self, instituteId](const FormSections& sections) {
                if (!self)
                    return;
                QMap<QString, QString> query{{u"uId"_s, self->m_userId},
                                             {u"evId"_s, self->m_eventId},
                                             {u"appId"_s, self->m_applicationId},
                                             {u"insId"_s, instituteId}};
                if (self->m_cardId)
                    query.insert(u"cardId"_s, *self->m_cardId);
                detach(awaitPage(self->router().pushNamed(u"eventUserOtherRegistrationPreviewName"_s, {}, query,
                                                          std::any(std::vector<FormSection>(sections.begin(),
                                                                                            sections.end())))),
                       "other registration preview");
            };
            return new RegistrationFormBody<GetDynamicEventUserOtherRegistrationForm>(
                self, getDynamicEventUserOtherRegistrationFormProvider({detail.id, self->isEdit()}), std::move(o));
        }));
}

RegistrationFormFrame* EventOtherRegistrationFormPage::form() const { return findChild<RegistrationFormFrame*>(); }

// ---- rules ----

QList<bj::object> eventTypesFor(const std::vector<bj::object>& types, const QString& country)
{
    const bool foreign = country != u"India";
    QList<bj::object> group;
    for (const bj::object& t : types)
        if (isForeign(t) == foreign)
            group << t;
    return group;
}

QString abstractDescriptionError(const QString& text)
{
    if (text.isEmpty())
        return tx("please_enter_paper_abstract_description");
    const int words = MaxWordFormatter::wordCount(text);
    if (words < kMinWords || words > kMaxWords)
        return tx("paper_abstract_description_must_be_between_250_to_500_words");
    return QString();
}

// ---- preview ----

PreviewEventOtherRegistrationFormPage::PreviewEventOtherRegistrationFormPage(const PageContext& c)
    : Page(c), m_applicationId(values().text(u"appId")),
      m_cardId(values().get<std::optional<QString>>(u"cardId").value_or(QString())), m_eventId(values().text(u"evId")),
      m_instituteId(values().text(u"insId")), m_userId(values().text(u"uId"))
{
    const auto list = values().get<std::vector<FormSection>>(u"sections");
    m_sections = FormSections(list.begin(), list.end());
    const QList<bj::object> fees = collectionFeeRows(collectionVisibleSections(m_sections));
    if (!fees.isEmpty())
        m_fee = fees.first();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget;
    auto* col = new QVBoxLayout(inner);
    col->setContentsMargins(int(ScreenAdapter::w(16)), int(ScreenAdapter::h(12)), int(ScreenAdapter::w(16)),
                            int(ScreenAdapter::h(24)));
    col->addWidget(registrationPreviewHeader(tx("preview")));
    col->addWidget(new CollectionPreviewLayout(m_sections));

    QPointer<PreviewEventOtherRegistrationFormPage> self(this);
    // The types load beside the rest: a skeleton meanwhile, nothing on failure.
    ui::HandleApiDataOptions typeOptions;
    typeOptions.loadingWidget = [] {
        return new ui::ShimmerHost(new ui::ShimmerShape(-1, 48, ui::ShimmerShape::Outline::rounded, 8),
                                   u"Loading event types"_s);
    };
    typeOptions.errorWidget = [](const QString&) { return new QWidget; };
    auto* types = ui::ApiDataHandler::handleApiData<std::vector<bj::object>>(
        scope(), getDynamicEventTypeUserAppProvider(m_applicationId),
        [self](const std::vector<bj::object>& list) -> QWidget* {
            return self ? self->buildTypes(list) : new QWidget;
        },
        {}, typeOptions);
    types->setObjectName(u"eventTypes"_s);
    col->addWidget(types);

    ui::TextFieldOptions titleOptions;
    titleOptions.maxLines = 1;
    titleOptions.validator = [](const QString& t) {
        return t.isEmpty() ? tx("please_enter_paper_abstract_title") : QString();
    };
    m_title = new ui::EditTextFormField(tx("paper_abstract_title"), tx("please_enter_paper_abstract_title"),
                                        titleOptions);
    m_title->setObjectName(u"abstractTitle"_s);
    col->addWidget(m_title);

    ui::TextFieldOptions descriptionOptions;
    descriptionOptions.requiredMark = u"250-500 Words"_s;
    descriptionOptions.validator = abstractDescriptionError;
    descriptionOptions.onChanged = [self](const QString& t) {
        if (!self || !self->m_description)
            return;
        // An edit past the word limit is refused; the text before it stays.
        const QString kept = MaxWordFormatter(kMaxWords).formatEditUpdate(self->m_lastDescription, t);
        self->m_lastDescription = kept;
        if (kept != t) {
            self->m_description->setText(kept);
            if (auto* edit = qobject_cast<QPlainTextEdit*>(self->m_description->input()))
                edit->moveCursor(QTextCursor::End);
        }
    };
    m_description = new ui::EditTextFormField(tx("paper_abstract"), tx("please_enter_paper_abstract_description"),
                                              descriptionOptions);
    m_description->setObjectName(u"abstractDescription"_s);
    col->addWidget(m_description);

    // The earlier title and description fill the fields once they are there.
    auto* previous = new ui::AsyncView<OtherRegistrationPrevious>(
        scope(), getOtherRegistrationPreviousDataProvider(m_applicationId),
        [self](const OtherRegistrationPrevious& p) -> QWidget* {
            if (self) {
                self->m_oldTitle = textOf(p.data, "title");
                self->m_oldDescription = textOf(p.data, "description");
                self->takeEarlierTexts();
            }
            return new QWidget;
        },
        ui::AsyncViewOptions{[] { return new QWidget; }, [](const QString&) { return new QWidget; }, true, {}});
    previous->setFixedHeight(0);
    col->addWidget(previous);

    col->addSpacing(int(ScreenAdapter::h(20)));
    auto* submit = ui::ApiDataHandler::handleApiData<bool>(
        scope(), otherRegPaymentValidationProvider({m_applicationId, m_userId}),
        [self](const bool& paymentRequired) -> QWidget* {
            return self ? self->buildSubmit(paymentRequired) : new QWidget;
        });
    submit->setObjectName(u"submitArea"_s);
    col->addWidget(submit);
    col->addStretch(1);
    scroll->setWidget(inner);
    layout->addWidget(scroll);
}

void PreviewEventOtherRegistrationFormPage::takeEarlierTexts()
{
    // Only into fields the attendee has not written in yet; what they typed stays.
    if (m_earlierTaken)
        return;
    m_earlierTaken = true;
    if (m_title && m_title->text().isEmpty())
        m_title->setText(m_oldTitle);
    if (m_description && m_description->text().isEmpty()) {
        m_lastDescription = m_oldDescription;
        m_description->setText(m_oldDescription);
    }
}

QWidget* PreviewEventOtherRegistrationFormPage::buildTypes(const std::vector<bj::object>& types)
{
    QPointer<PreviewEventOtherRegistrationFormPage> self(this);
    return ui::ApiDataHandler::handleApiData<MasterApiUserModel>(
        scope(), getMasterUserProvider.handle(), [self, types](const MasterApiUserModel& user) -> QWidget* {
            if (!self)
                return new QWidget;
            self->m_groupTypes = eventTypesFor(types, user.eventCountry);
            QStringList options;
            for (const bj::object& t : self->m_groupTypes)
                options << textOf(t, "value");
            const std::optional<QString> selected =
                self->m_type ? std::optional<QString>(textOf(*self->m_type, "value")) : std::nullopt;
            // A chip reports its text; the selection is the group's first type of that value.
            auto* chips = new ui::EditChoiceChip(
                u"select_event_type"_s, options, selected,
                [self](const QString& value) {
                    if (self)
                        self->chooseEventType(value);
                },
                false);
            chips->setObjectName(u"eventTypeChips"_s);
            self->m_typesHost = chips;
            return chips;
        });
}

void PreviewEventOtherRegistrationFormPage::chooseEventType(const QString& value)
{
    for (const bj::object& t : m_groupTypes)
        if (textOf(t, "value") == value) {
            m_type = t;
            break;
        }
    if (auto* chips = qobject_cast<ui::EditChoiceChip*>(m_typesHost.data()))
        chips->setSelected(m_type ? std::optional<QString>(textOf(*m_type, "value")) : std::nullopt);
}

ui::ElevatedAsyncButton* PreviewEventOtherRegistrationFormPage::submitButton() const
{
    return findChild<ui::ElevatedAsyncButton*>(u"submitButton"_s);
}

QWidget* PreviewEventOtherRegistrationFormPage::buildSubmit(bool paymentRequired)
{
    // The mode the button is built with decides what a press does.
    const bool pay = paymentRequired && !isEdit();
    std::optional<QString> amount;
    if (pay && m_fee)
        amount = payableAmountText(*m_fee);
    auto* button = new ui::ElevatedAsyncButton(payAndApplyLabel(amount));
    button->setObjectName(u"submitButton"_s);
    QPointer<PreviewEventOtherRegistrationFormPage> self(this);
    button->setAction<std::optional<Answered>>(
        [self, pay]() -> QCoro::Task<std::optional<Answered>> {
            if (!self)
                co_return std::nullopt;
            co_return co_await self->submit(pay);
        },
        [self, pay](std::optional<Answered> result) {
            if (self && result)
                self->submitted(*result, pay);
        });
    return new FormButtonRow(button);
}

QCoro::Task<std::optional<Answered>> PreviewEventOtherRegistrationFormPage::submit(bool pay)
{
    QPointer<PreviewEventOtherRegistrationFormPage> self(this);
    if (!m_type) {
        ui::successToast(this, u"Select Event Type"_s, ui::AppColor::error);
        co_return std::nullopt;
    }
    const bool titleOk = m_title->validate();
    if (!m_description->validate() || !titleOk)
        co_return std::nullopt;
    const QString title = m_title->text();
    const QString description = m_description->text();
    const bj::object type = *m_type;
    std::shared_ptr<AbForm> service = co_await formServiceOf(scope())();
    if (!self)
        co_return std::nullopt;
    if (!service) {
        ui::successToast(this, tx("sww"), ui::AppColor::error);
        co_return std::nullopt;
    }
    if (!pay)
        co_return co_await service->otherRegistrationApply(isEdit(), m_userId, m_applicationId, m_eventId, m_sections,
                                                           title, description, type, m_oldTitle, m_oldDescription);
    if (!m_fee) {
        ui::successToast(this, u"No Fees Linked"_s, ui::AppColor::error);
        co_return std::nullopt;
    }
    // Only whole rupees are paid; another amount is refused before a request.
    const std::optional<qint64> amount = collectionPayableAmount(*m_fee);
    if (!amount) {
        ui::successToast(this, tx("sww"), ui::AppColor::error);
        co_return std::nullopt;
    }
    std::optional<NewCharges> charges = co_await showFormCollectipPayment(this, m_instituteId, *amount);
    if (!self || !charges)
        co_return std::nullopt;
    co_return co_await service->payOtherRegistrationApply(m_instituteId, m_userId, m_applicationId, m_eventId,
                                                          m_sections, *m_fee, std::move(charges), title, description,
                                                          type, m_oldTitle, m_oldDescription);
}

void PreviewEventOtherRegistrationFormPage::submitted(const Answered& result, bool pay)
{
    if (pay) {
        if (announcePaymentAnswer(this, result))
            detach(payThenRestart(QPointer<QWidget>(this), result.message), "other registration payment");
        return;
    }
    if (!result.success) {
        ui::successToast(this, result.message, ui::AppColor::error);
        return;
    }
    // Back to the page that opened the fill page.
    ui::successToast(this, u"Success"_s, ui::AppColor::success);
    for (int i = 0; i < 2 && router().canPop(); ++i)
        router().pop();
}

VANTEL_REGISTER(other_registration_pages)
{
    registerPage<EventOtherRegistrationFormPage>("EventOtherRegistrationFormPage");
    registerPage<PreviewEventOtherRegistrationFormPage>("PreviewEventOtherRegistrationFormPage");
}

}  // namespace vantel
