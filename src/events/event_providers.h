#pragma once

// What the event pages watch. All are disposed automatically when no page
// watches them; failures become their error state.

#include "core/pagination/master_pagination.h"
#include "events/service_all_events.h"

#include <boost/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace vantel {

// One main event, keyed by its id.
extern const state::Family<state::AsyncHolderPtr<OneEventModel>, QString> getOneEventDetailProvider;
// One side event, keyed by its id.
extern const state::Family<state::AsyncHolderPtr<OneSideEventModel>, QString> getoneSideEventstDetailProvider;

// The participants of an event of one kind ("Other", "Attending"), with the
// search typed, if any.
struct EventParticipantsKey {
    QString eventId;
    QString type;
    std::optional<QString> search;
    std::string cacheKey() const;
    friend bool operator==(const EventParticipantsKey&, const EventParticipantsKey&) = default;
};
// Invalidating the whole family (Scope::invalidate(getEventParticipantsProvider))
// reloads every participant list.
extern const state::Family<MasterPaginationPtr<EventParticipents>, EventParticipantsKey> getEventParticipantsProvider;

// The event types an other-registration form offers (each with "value" and
// "is_foreign"), keyed by the form's application id.
extern const state::Family<state::AsyncHolderPtr<std::vector<boost::json::object>>, QString>
    getDynamicEventTypeUserAppProvider;

}  // namespace vantel
