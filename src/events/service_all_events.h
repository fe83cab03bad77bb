#pragma once

#include "core/net/api_clients.h"
#include "events/ab_all_events.h"

namespace vantel {

// Every call goes through the v2 client.
class ServiceAllEvents : public AbAllEvents {
public:
    explicit ServiceAllEvents(ApiClients clients);

    QCoro::Task<OneEventModel> oneAllEvents(QString eventId) override;
    QCoro::Task<OneSideEventModel> oneSideEvents(QString sideEventId) override;
    QCoro::Task<std::vector<EventParticipents>> getEventParticipants(QString eventId, QString type, int page,
                                                                     std::optional<QString> search) override;

private:
    ApiClients m_c;
};

extern const state::Provider<std::shared_ptr<AbAllEvents>> serviceAllEventProvider;

}  // namespace vantel
