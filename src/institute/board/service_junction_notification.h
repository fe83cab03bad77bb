#pragma once

#include "core/net/api_clients.h"
#include "core/pagination/master_pagination.h"
#include "institute/board/ab_junction_notification.h"

namespace vantel {

// Holds the v1 and v2 clients and the institute id it works for.
class ServiceJunctionNotification : public AbJunctionNotification {
public:
    ServiceJunctionNotification(ApiClients clients, QString instituteId);

    QCoro::Task<std::vector<InsAcivityNotify>> getInsActivityNotify(int page) override;

    const QString& instituteId() const { return m_instituteId; }

private:
    ApiClients m_c;
    QString m_instituteId;
};

// The stored institute id, or the stored event id when none is stored; read
// when the provider is built (a new sign-in restarts the tree).
extern const state::Provider<std::shared_ptr<AbJunctionNotification>> serviceJunctionNotificationProvider;

// The institute's activity notifications, page by page; invalidating it
// starts again from the first page.
extern const state::Provider<MasterPaginationPtr<InsAcivityNotify>> insActivityProvider;

}  // namespace vantel
