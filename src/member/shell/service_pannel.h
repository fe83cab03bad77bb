#pragma once

// The dashboard panel service: the member's active role.

#include "core/net/http_client.h"
#include "core/state/scope.h"
#include "member/shell/role.h"

#include <QCoroTask>

#include <optional>

namespace vantel {

class ServicePannel {
public:
    ServicePannel(ClientPtr v1, ClientPtr v2, ClientPtr v3);

    // GET "extra/" + user id + "/active/member/role"; nothing without a stored
    // user id (no request), when "active" is not true, or on any failure.
    // With an account id the service makes that account the active one.
    QCoro::Task<std::optional<Role>> getDashRole(std::optional<QString> accountId = std::nullopt);

private:
    ClientPtr m_v1;
    ClientPtr m_v2;
    ClientPtr m_v3;
};

extern const state::Provider<std::shared_ptr<ServicePannel>> servicePannelProvider;

// The signed-in member's active role; loads when first watched and is
// disposed when nothing watches it.
extern const state::Provider<state::AsyncHolderPtr<std::optional<Role>>> getDashRoleProvider;

// The active role's id held by getDashRoleProvider in `scope` (also the one
// kept while it reloads); nothing while no page holds the provider, before it
// has loaded, or when the role has none. Never starts a load.
std::optional<QString> heldActiveRole(state::Scope& scope);

}  // namespace vantel
