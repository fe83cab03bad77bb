#include "member/shell/service_pannel.h"

#include "core/module/registration.h"

#include "core/net/api_clients.h"
#include "core/net/request_log.h"
#include "core/net/service_helpers.h"
#include "core/storage/local_storage_service.h"

namespace vantel {

ServicePannel::ServicePannel(ClientPtr v1, ClientPtr v2, ClientPtr v3)
    : m_v1(std::move(v1)), m_v2(std::move(v2)), m_v3(std::move(v3))
{
}

QCoro::Task<std::optional<Role>> ServicePannel::getDashRole(std::optional<QString> accountId)
{
    auto client = m_v2;
    try {
        const QString userId = LocalStorageService::userIdGet();
        if (userId.isEmpty())
            co_return std::nullopt;
        // Without an account id the parameter goes as a bare key.
        const Query query{{QString::fromLatin1("active_member_role"), accountId.value_or(QString())}};
        const HttpResponse answer
            = co_await client->get(QString::fromLatin1("extra/") + seg(userId) + QString::fromLatin1("/active/member/role"), query);
        const auto* object = answer.body.if_object();
        const auto* active = object ? object->if_contains("active") : nullptr;
        if (!active || !active->is_bool() || !active->get_bool())
            co_return std::nullopt;
        const auto* role = object->if_contains("role");
        if (!role)
            co_return std::nullopt;
        co_return fromJson<Role>(*role);
    } catch (const std::exception& e) {
        qCDebug(lcNet) << "active role unavailable:" << e.what();
    }
    co_return std::nullopt;
}

const state::Provider<std::shared_ptr<ServicePannel>> servicePannelProvider(
    [](state::Ref& ref) {
        return std::make_shared<ServicePannel>(ref.watch(apiClientProvider), ref.watch(apiClientV2Provider),
                                               ref.watch(apiClientV3Provider));
    },
    {false, "servicePannelProvider"});

const state::Provider<state::AsyncHolderPtr<std::optional<Role>>> getDashRoleProvider =
    state::asyncProvider<std::optional<Role>>(
        [](state::Ref& ref) {
            auto service = ref.read(servicePannelProvider);
            return [](std::shared_ptr<ServicePannel> s) -> QCoro::Task<std::optional<Role>> {
                co_return co_await s->getDashRole();
            }(service);
        },
        {false, "getDashRoleProvider"});

std::optional<QString> heldActiveRole(state::Scope& scope)
{
    if (!scope.exists(getDashRoleProvider.id()))
        return std::nullopt;
    const auto holder = scope.read(getDashRoleProvider);
    if (!holder)
        return std::nullopt;
    const auto& data = holder->state().data;  // kept while reloading
    if (!data || !*data || !(*data)->activeRole || (*data)->activeRole->isEmpty())
        return std::nullopt;
    return *(*data)->activeRole;
}

}  // namespace vantel

// Changes carry the member's active role as their "requestLogId" when no
// institute id is stored.
VANTEL_REGISTER(member_shell)
{
    vantel::setActiveRoleSource([](vantel::state::Scope& scope) { return vantel::heldActiveRole(scope); });
}
