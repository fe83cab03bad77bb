#pragma once

// The leave unit's service, as far as the member side uses it.

#include "core/net/api_clients.h"
#include "member/records/staff_leave.h"

#include <QCoroTask>

namespace vantel {

class ServiceLms {
public:
    explicit ServiceLms(ApiClients clients);

    // A staff member's leave overview: the whole answer, read as Overview.
    // Every failure (also an answer that is not an object) reaches the caller.
    QCoro::Task<Overview> getLeaveOverView(QString id, QString isRemaing);

private:
    ApiClients m_c;
};

extern const state::Provider<std::shared_ptr<ServiceLms>> serviceLmsProvider;

}  // namespace vantel
