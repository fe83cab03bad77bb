#include "forms/pages/collection/collection_preview_parts.h"
#include "forms/pages/event/event_user_form_preview_page.h"

#include "core/app/restart.h"
#include "core/async/latch.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/module/registration.h"
#include "core/payment/payment_pop.h"
#include "core/routing/router.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/toast.h"
#include "events/event_providers.h"
#include "forms/frame/form_frame.h"
#include "forms/frame/form_sizes.h"
#include "forms/pages/collection/form_collection_payment.h"
#include "forms/pages/event/event_form_rules.h"
#include "forms/pages/event/registration_preview_parts.h"
#include "forms/preview/form_preview_gate.h"
#include "forms/preview/preview_widgets.h"
#include "forms/service/service_form.h"
#include "routes/route_types.h"

#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vantel {

using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace {


// After the payment dialog: an organiser's on-the-spot registration returns
// to the event's page with its participants reloaded; an attendee's
// registration restarts the application.
QCoro::Task<> payThenLeave(QPointer<Page> page, QString address, bool onSpot)
{
    co_await phonePePaymentPop(page, address);
    if (!page)
        co_return;
    if (onSpot) {
        page->scope().invalidate(getEventParticipantsProvider);
        Router& router = page->router();
        for (int i = 0; i < 2 && router.canPop(); ++i)
            router.pop();
        co_return;
    }
    co_await restartMyApp(QPointer<QWidget>(page.data()));
}

}  // namespace

EventRegistrationPreview::EventRegistrationPreview(const PageContext& c, QString instituteId, QString eventId,
                                                   QString userId, FormSections sections, bj::object details,
                                                   bool side)
    : Page(c), m_instituteId(std::move(instituteId)), m_eventId(std::move(eventId)), m_userId(std::move(userId)),
      m_details(std::move(details)), m_side(side), m_sections(std::move(sections))
{
    m_visible = eventPreviewSections(m_sections);
    m_fee = firstFeeLink(m_visible);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget;
    auto* col = new QVBoxLayout(inner);
    col->setContentsMargins(int(ScreenAdapter::w(16)), int(ScreenAdapter::h(12)), int(ScreenAdapter::w(16)),
                            int(ScreenAdapter::h(24)));
    col->addWidget(registrationPreviewHeader(tx("preview") + u" (v-"_s + formVersionText() + u')'));
    if (!m_details.empty())
        col->addWidget(onSpotDetailsGrid(m_details));
    col->addWidget(new PreviewSectionFields(m_visible));
    col->addWidget(new PreviewSubjectSection(m_visible));
    col->addSpacing(int(ScreenAdapter::h(20)));

    m_apply = new ui::ElevatedAsyncButton(
        payAndApplyLabel(m_fee ? std::optional<QString>(payableAmountText(*m_fee)) : std::nullopt));
    m_apply->setObjectName(u"applyButton"_s);
    QPointer<EventRegistrationPreview> self(this);
    m_apply->setAction<std::optional<Answered>>(
        [self]() -> QCoro::Task<std::optional<Answered>> {
            if (!self)
                co_return std::nullopt;
            co_return co_await self->apply();
        },
        [self](std::optional<Answered> result) {
            if (self && result)
                self->done(*result);
        });
    col->addWidget(new FormButtonRow(m_apply));
    col->addStretch(1);
    scroll->setWidget(inner);
    layout->addWidget(scroll);
}

QCoro::Task<std::optional<Answered>> EventRegistrationPreview::apply()
{
    QPointer<EventRegistrationPreview> self(this);
    if (!m_fee) {
        ui::successToast(this, u"No Fees Linked"_s, ui::AppColor::error);
        co_return std::nullopt;
    }
    // The gateway is asked for a whole number of rupees; anything else is
    // refused before a request is made.
    const std::optional<qint64> amount = collectionPayableAmount(*m_fee);
    if (!amount) {
        ui::successToast(this, tx("sww"), ui::AppColor::error);
        co_return std::nullopt;
    }
    std::shared_ptr<AbForm> service = co_await formServiceOf(scope())();
    if (!self)
        co_return std::nullopt;
    if (!service) {
        ui::successToast(this, tx("sww"), ui::AppColor::error);
        co_return std::nullopt;
    }
    std::optional<NewCharges> charges = co_await showFormCollectipPayment(this, m_instituteId, *amount);
    if (!self || !charges)
        co_return std::nullopt;
    if (m_side)
        co_return co_await service->registerSideEventForm(m_instituteId, m_eventId, m_userId, m_visible, *m_fee,
                                                          std::move(charges));
    co_return co_await service->registerEventForm(m_instituteId, m_eventId, m_userId, m_visible, *m_fee,
                                                  std::move(charges), m_details);
}

void EventRegistrationPreview::done(const Answered& result)
{
    if (!announcePaymentAnswer(this, result))
        return;
    detach(payThenLeave(QPointer<Page>(this), result.message, !m_side && !m_details.empty()), "registration payment");
}

EventUserFormPreviewPage::EventUserFormPreviewPage(const PageContext& c)
    : EventRegistrationPreview(c, c.values.text(u"insId"), c.values.text(u"evId"), c.values.text(u"uId"),
                               [&c] {
                                   const auto list = c.values.get<std::vector<FormSection>>(u"newForm");
                                   return FormSections(list.begin(), list.end());
                               }(),
                               c.values.get<bj::object>(u"userData"), false)
{
}

SideEventUserFormPreviewPage::SideEventUserFormPreviewPage(const PageContext& c)
    : EventRegistrationPreview(c, c.values.text(u"insId"), c.values.text(u"sevId"), c.values.text(u"uId"),
                               [&c] {
                                   const auto list = c.values.get<std::vector<FormSection>>(u"sections");
                                   return FormSections(list.begin(), list.end());
                               }(),
                               {}, true)
{
}

VANTEL_REGISTER(event_form_preview_pages)
{
    registerPage<EventUserFormPreviewPage>("EventUserFormPreviewPage");
    registerPage<SideEventUserFormPreviewPage>("SideEventUserFormPreviewPage");
}

}  // namespace vantel
