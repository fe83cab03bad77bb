#include "institute/admission/service_admission.h"

#include "core/net/service_helpers.h"
#include "member/service/member_reads.h"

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

QCoro::Task<OneApplyDetail> ServiceAdmission::getApplicationDetail(QString applicationId)
{
    return member_reads::readRequired<OneApplyDetail>(
        m_c.v3, HttpRequest("GET", u"admission/"_s + seg(applicationId) + u"/application/query"_s), "oneApply");
}

const state::Provider<std::shared_ptr<AbAdmission>> serviceAdmissionProvider =
    serviceProvider<ServiceAdmission, AbAdmission>("serviceAdmissionProvider");

const state::Family<state::AsyncHolderPtr<OneApplyDetail>, QString> getApplicationDetailProvider =
    state::asyncFamily<OneApplyDetail, QString>(
        [](state::Ref& ref, const QString& applicationId) -> QCoro::Task<OneApplyDetail> {
            const std::shared_ptr<AbAdmission> service = ref.watch(serviceAdmissionProvider);
            co_return co_await service->getApplicationDetail(applicationId);
        },
        {false, "getApplicationDetailProvider"});

}  // namespace vantel
