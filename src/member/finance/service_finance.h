#pragma once

#include "core/net/api_clients.h"
#include "member/finance/ab_finance.h"

namespace vantel {

class ServiceFinance : public AbFinance {
public:
    explicit ServiceFinance(ApiClients clients);

    QCoro::Task<InstituteDeatilAll> getOneInsData(QString instituteId) override;

private:
    ApiClients m_c;
};

// Automatically disposed; rebuilt with the clients.
extern const state::Provider<std::shared_ptr<AbFinance>> serviceFinanceProvider;

}  // namespace vantel
