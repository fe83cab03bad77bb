#include "member/lms/service_lms.h"

#include "core/net/service_helpers.h"
#include "member/service/member_reads.h"

using namespace Qt::StringLiterals;

namespace vantel {

ServiceLms::ServiceLms(ApiClients clients) : m_c(std::move(clients)) {}

QCoro::Task<Overview> ServiceLms::getLeaveOverView(QString id, QString isRemaing)
{
    HttpRequest request("GET", u"lms/"_s + seg(id) + u"/leave/overview/query"_s,
                        Query{{u"is_remaing"_s, isRemaing.isNull() ? u""_s : isRemaing}});
    return member_reads::readRequired<Overview>(m_c.v3, std::move(request), {});
}

const state::Provider<std::shared_ptr<ServiceLms>> serviceLmsProvider =
    serviceProvider<ServiceLms>("serviceLmsProvider");

}  // namespace vantel
