#include "institute/admission/service_admission.h"

#include "core/net/service_helpers.h"

using namespace Qt::StringLiterals;

namespace vantel {

ServiceAdmission::ServiceAdmission(ApiClients clients) : m_c(std::move(clients)) {}

QCoro::Task<AdmissionVia> ServiceAdmission::getAdmissionVia(QString admissionId)
{
    return [](ClientPtr v3, QString path) -> QCoro::Task<AdmissionVia> {
        std::optional<AdmissionVia> via = co_await readOne<AdmissionVia>(v3, path, {}, "");
        co_return via.value_or(AdmissionVia{});
    }(m_c.v3, u"admission/"_s + seg(admissionId) + u"/all/student/ids"_s);
}

const state::Provider<std::shared_ptr<AbAdmission>> serviceAdmissionProvider =
    serviceProvider<ServiceAdmission, AbAdmission>("serviceAdmissionProvider");

}  // namespace vantel
