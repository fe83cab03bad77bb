#include "member/notification/service_notification.h"

#include "core/net/service_helpers.h"

using namespace Qt::StringLiterals;

namespace vantel {

ServiceNotification::ServiceNotification(ApiClients clients) : m_c(std::move(clients)) {}

QCoro::Task<bool> ServiceNotification::approveWard(QString letterId, QString staffId)
{
    return change(m_c.v2, "PATCH",
                  u"ward/outward/"_s + seg(letterId) + u"/approve/staff/"_s + seg(staffId) + u"/query"_s);
}

QCoro::Task<bool> ServiceNotification::rejectWard(QString letterId, QString staffId, QString reason)
{
    return change(m_c.v2, "PATCH",
                  u"ward/outward/"_s + seg(letterId) + u"/reject/staff/"_s + seg(staffId) + u"/query"_s,
                  boost::json::value(boost::json::object{{"reason", json::fromQString(reason)}}));
}

const state::Provider<std::shared_ptr<ServiceNotification>> serviceNotificationProvider =
    serviceProvider<ServiceNotification>("serviceNotificationProvider");

}  // namespace vantel
