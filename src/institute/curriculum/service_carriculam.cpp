#include "institute/curriculum/service_carriculam.h"

#include "core/net/service_helpers.h"

using namespace Qt::StringLiterals;

namespace vantel {

ServiceCarriculam::ServiceCarriculam(ClientPtr v3, ClientPtr v1) : m_v3(std::move(v3)), m_v1(std::move(v1)) {}

QCoro::Task<std::vector<CarriculamSubject>> ServiceCarriculam::getCarricularSubject(QString standardId)
{
    return readPage<CarriculamSubject>(m_v3, u"carriculam/one/standard/"_s + seg(standardId) + u"/master/list/query"_s,
                                       {}, "master_list");
}

const state::Provider<std::shared_ptr<AbCarriculam>> serviceCarriculamProvider(
    [](state::Ref& ref) -> std::shared_ptr<AbCarriculam> {
        return std::make_shared<ServiceCarriculam>(ref.watch(apiClientV3Provider), ref.watch(apiClientProvider));
    },
    {false, "serviceCarriculamProvider"});

}  // namespace vantel
