#pragma once

// The notification service's moves on letters: one approver approves or
// rejects an inward or outward letter.

#include "core/net/api_clients.h"

#include <QCoroTask>

namespace vantel {

class ServiceNotification {
public:
    explicit ServiceNotification(ApiClients clients);

    // True when the request succeeded, false on any failure.
    QCoro::Task<bool> approveWard(QString letterId, QString staffId);
    // The reason travels as "reason".
    QCoro::Task<bool> rejectWard(QString letterId, QString staffId, QString reason);

private:
    ApiClients m_c;
};

extern const state::Provider<std::shared_ptr<ServiceNotification>> serviceNotificationProvider;

}  // namespace vantel
