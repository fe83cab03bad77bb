#pragma once

// The library service, as far as the member side uses it.

#include "core/net/api_clients.h"
#include "member/library/in_out_history.h"

#include <QCoroTask>

#include <vector>

namespace vantel {

class ServiceLibrary {
public:
    explicit ServiceLibrary(ApiClients clients);

    // A page of a member's library visits ("history"); failures reach the
    // caller. Staff members' visits are read with the same call.
    QCoro::Task<std::vector<InOutHistory>> getInOutHistoryStudent(QString id, int page);

private:
    ApiClients m_c;
};

extern const state::Provider<std::shared_ptr<ServiceLibrary>> serviceLibraryProvider;

}  // namespace vantel
