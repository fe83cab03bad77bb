#pragma once

// The last step of an event or side-event registration: the answers read
// only (and the details of a person registered on the spot), the fee of the
// first fee link, the charges dialog, then one request that registers and
// asks for the payment page, which opens in the payment dialog.

#include "core/net/service_helpers.h"
#include "core/routing/page.h"
#include "forms/model/form_model.h"

#include <boost/json.hpp>

#include <optional>

namespace vantel {

namespace ui {
class ElevatedAsyncButton;
}

class EventRegistrationPreview : public Page {
    Q_OBJECT
public:
    ui::ElevatedAsyncButton* applyButton() const { return m_apply; }
    // The sections shown and sent, and the fee link that is charged.
    const FormSections& visibleSections() const { return m_visible; }
    const std::optional<boost::json::object>& feeLink() const { return m_fee; }
    // The details of a person registered on the spot; empty for an attendee.
    const boost::json::object& details() const { return m_details; }

protected:
    // `details`: a person registered on the spot (empty otherwise); `side`:
    // a side event.
    EventRegistrationPreview(const PageContext& context, QString instituteId, QString eventId, QString userId,
                             FormSections sections, boost::json::object details, bool side);

private:
    QCoro::Task<std::optional<Answered>> apply();
    void done(const Answered& result);

    QString m_instituteId;
    QString m_eventId;
    QString m_userId;
    boost::json::object m_details;
    bool m_side;
    FormSections m_sections;
    FormSections m_visible;
    std::optional<boost::json::object> m_fee;
    ui::ElevatedAsyncButton* m_apply = nullptr;
};

class EventUserFormPreviewPage : public EventRegistrationPreview {
    Q_OBJECT
public:
    explicit EventUserFormPreviewPage(const PageContext& context);
};

class SideEventUserFormPreviewPage : public EventRegistrationPreview {
    Q_OBJECT
public:
    explicit SideEventUserFormPreviewPage(const PageContext& context);
};

}  // namespace vantel
