#pragma once

// The event records the event pages share: one main event, one side event
// and one participant of an event. Texts that are missing or null read as
// empty; dates must be ISO-8601 texts; "institute" is a bare id or a whole
// institute record.

#include "core/records/record.h"
#include "member/records/converters.h"
#include "member/records/member_records.h"

#include <QDateTime>

#include <optional>
#include <vector>

namespace vantel {

struct OneEventModel {
    VANTEL_RECORD(OneEventModel,
        (QString, id, "_id")
        (QString, eventName, "event_name")
        (QString, eventType, "event_type")
        (QString, eventStatus, "event_status")
        (QString, eventCategory, "event_category")
        (QString, eventTitle, "event_title")
        (QString, eventDescription, "event_description")
        (QString, eventLocation, "event_location")
        (std::optional<QDateTime>, eventStartDate, "event_start_date")
        (std::optional<QDateTime>, eventEndDate, "event_end_date")
        (QString, eventThumbnail, "event_thumbnail")
        (QString, eventBrochure, "event_brochure")
        (std::vector<boost::json::value>, sideEvent, "side_event")
        (QString, siteApplyLink, "site_apply_link")
        (QString, visibleToSite, "visible_to_site")
        (std::optional<QDateTime>, createdAt, "createdAt")
        (std::vector<boost::json::value>, outerFormCollection, "outer_form_collection")
        (QString, eventFormSetting, "event_form_setting")
        (Converted<MasterInstituteConverter>, institute, "institute")
        (bool, formFillFlow, "form_fill_flow"));

    // The id of the event's institute, empty when it has none.
    QString instituteId() const { return institute ? institute->id : QString(); }
};

struct OneSideEventModel {
    VANTEL_RECORD(OneSideEventModel,
        (QString, id, "_id")
        (QString, sideEventName, "side_event_name")
        (QString, sideEventType, "side_event_type")
        (QString, sideEventStatus, "side_event_status")
        (QString, sideEventCategory, "side_event_category")
        (QString, sideEventTitle, "side_event_title")
        (QString, sideEventDescription, "side_event_description")
        (QString, sideEventLocation, "side_event_location")
        (std::optional<QDateTime>, sideEventStartDate, "side_event_start_date")
        (std::optional<QDateTime>, sideEventEndDate, "side_event_end_date")
        (QString, sideEventThumbnail, "side_event_thumbnail")
        (QString, sideEventBrochure, "side_event_brochure")
        (QString, siteApplyLink, "site_apply_link")
        (QString, visibleToSite, "visible_to_site")
        (std::optional<QDateTime>, createdAt, "createdAt")
        (QString, eventFormSetting, "side_event_form_setting")
        (Converted<MasterInstituteConverter>, institute, "institute"));

    QString instituteId() const { return institute ? institute->id : QString(); }
};

// One person registered for an event.
struct EventParticipents {
    VANTEL_RECORD(EventParticipents,
        (MasterUserData, user, "user", required)
        (QString, submissionStatus, "submission_status")
        (std::optional<boost::json::object>, feeReceipt, "fee_receipt")
        (QString, id, "_id", required)
        (QDateTime, createdAt, "created_at", required)
        (QString, formKey, "form_key")
        (QString, idCardKey, "idcard_key")
        (QString, idCardKeyPdf, "idcard_key_pdf")
        (QString, isMailSent, "is_mail_sent"));
};

}  // namespace vantel
