#include "institute/board/service_junction_notification.h"

#include "core/net/service_helpers.h"
#include "core/storage/local_storage_service.h"

using namespace Qt::StringLiterals;

namespace vantel {

ServiceJunctionNotification::ServiceJunctionNotification(ApiClients clients, QString instituteId)
    : m_c(std::move(clients)), m_instituteId(std::move(instituteId))
{
}

QCoro::Task<std::vector<InsAcivityNotify>> ServiceJunctionNotification::getInsActivityNotify(int page)
{
    return readPage<InsAcivityNotify>(m_c.v1, u"ins/dashboard/"_s + seg(m_instituteId) + u"/notify"_s,
                                      pageQuery(page), "notify");
}

const state::Provider<std::shared_ptr<AbJunctionNotification>> serviceJunctionNotificationProvider(
    [](state::Ref& ref) -> std::shared_ptr<AbJunctionNotification> {
        const QString institute = LocalStorageService::insIdGet();
        return std::make_shared<ServiceJunctionNotification>(
            ref.watch(apiClientsProvider), institute.isEmpty() ? LocalStorageService::eventIdGet() : institute);
    },
    {false, "serviceJunctionNotificationProvider"});

const state::Provider<MasterPaginationPtr<InsAcivityNotify>> insActivityProvider(
    [](state::Ref& ref) {
        auto service = ref.watch(serviceJunctionNotificationProvider);
        return std::make_shared<MasterPagination<InsAcivityNotify>>(
            [service](int page) { return service->getInsActivityNotify(page); });
    },
    {false, "insActivityProvider"});

}  // namespace vantel
