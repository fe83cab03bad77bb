#pragma once

// The events service: the reads of one main event, one side event and the
// participants of an event. Reads let every failure reach the caller.

#include "events/event_records.h"

#include <QCoroTask>

#include <optional>
#include <vector>

namespace vantel {

class AbAllEvents {
public:
    virtual ~AbAllEvents() = default;

    virtual QCoro::Task<OneEventModel> oneAllEvents(QString eventId) = 0;
    virtual QCoro::Task<OneSideEventModel> oneSideEvents(QString sideEventId) = 0;
    // `type` "Other" or "Attending"; page -1 asks for everyone at once.
    virtual QCoro::Task<std::vector<EventParticipents>> getEventParticipants(QString eventId, QString type, int page,
                                                                             std::optional<QString> search) = 0;
};

}  // namespace vantel
