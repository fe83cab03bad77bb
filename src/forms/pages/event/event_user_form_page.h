#pragma once

// The registration form pages of an event and of a side event. The event page
// also serves an organiser registering a person on the spot (opened without
// an attendee id): it first asks for the person's photo and details, which
// travel to the preview beside the form.

#include "auth/widgets/profile_image_pic.h"
#include "core/routing/page.h"
#include "forms/pages/event/event_form_rules.h"

#include <memory>
#include <optional>

namespace vantel {

class RegistrationFormFrame;

class EventUserFormPage : public Page {
    Q_OBJECT
public:
    explicit EventUserFormPage(const PageContext& context);

    bool onSpot() const { return m_userId.isEmpty(); }
    // The details typed so far (on the spot).
    const OnSpotDetails& details() const { return *m_details; }
    RegistrationFormFrame* form() const;

private:
    QWidget* buildDetails(const QString& instituteId);
    void openPreview(const FormSections& sections, const QString& instituteId);

    QString m_userId;
    QString m_eventId;
    std::optional<QString> m_memberRouteId;
    // Page-local, kept while the preview lies on top and across rebuilds.
    std::shared_ptr<OnSpotDetails> m_details = std::make_shared<OnSpotDetails>();
    std::shared_ptr<auth::PictureKeyHolder> m_picture;
};

class SideEventUserFormPage : public Page {
    Q_OBJECT
public:
    explicit SideEventUserFormPage(const PageContext& context);
    RegistrationFormFrame* form() const;

private:
    QString m_userId;
    QString m_sideEventId;
};

}  // namespace vantel
