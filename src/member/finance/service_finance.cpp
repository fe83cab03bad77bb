#include "member/finance/service_finance.h"

#include "member/service/member_reads.h"

using namespace Qt::StringLiterals;

namespace vantel {

ServiceFinance::ServiceFinance(ApiClients clients) : m_c(std::move(clients)) {}

QCoro::Task<InstituteDeatilAll> ServiceFinance::getOneInsData(QString instituteId)
{
    return member_reads::readRequired<InstituteDeatilAll>(m_c.v1, HttpRequest("GET", u"ins/"_s + seg(instituteId) + u"/dash"_s),
                                                          "institute");
}

const state::Provider<std::shared_ptr<AbFinance>> serviceFinanceProvider =
    serviceProvider<ServiceFinance, AbFinance>("serviceFinanceProvider");

}  // namespace vantel
