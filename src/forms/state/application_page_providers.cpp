#include "forms/state/application_page_providers.h"

#include "core/log/log.h"
#include "forms/service/service_form.h"

namespace vantel {

const state::Family<state::AsyncHolderPtr<std::vector<MasterSubject>>, QString> studentPrefillSubjectProvider =
    state::asyncFamily<std::vector<MasterSubject>, QString>(
        [](state::Ref& ref, const QString& studentId) -> QCoro::Task<std::vector<MasterSubject>> {
            std::shared_ptr<AbForm> service;
            try {
                service = co_await awaitFormService(ref);
            } catch (const state::ProviderDisposed&) {
                throw;
            } catch (...) {
                qCInfo(lcState) << "studentPrefillSubjectProvider: no form service; no subjects";
                co_return std::vector<MasterSubject>{};
            }
            co_return co_await service->studentPrefillSubject(studentId);
        },
        {false, "studentPrefillSubjectProvider"});

const state::Family<state::AsyncHolderPtr<AdmissionVia>, QString> getAdmissionViaProvider =
    state::asyncFamily<AdmissionVia, QString>(
        [](state::Ref& ref, const QString& admissionId) -> QCoro::Task<AdmissionVia> {
            const std::shared_ptr<AbAdmission> service = ref.watch(serviceAdmissionProvider);
            co_return co_await service->getAdmissionVia(admissionId);
        },
        {false, "getAdmissionViaProvider"});

}  // namespace vantel
