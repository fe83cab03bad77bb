#include "forms/service/form_providers.h"

#include "core/storage/local_storage_service.h"

namespace vantel {

const state::Family<state::AsyncHolderPtr<std::vector<AllHostelRoom>>, QString> getConsectiveBedsProvider =
    state::asyncFamily<std::vector<AllHostelRoom>, QString>(
        [](state::Ref& ref, const QString& hostelId) -> QCoro::Task<std::vector<AllHostelRoom>> {
            const std::shared_ptr<AbForm> service = co_await awaitFormService(ref);
            co_return co_await service->getConsectiveBeds(hostelId);
        },
        {false, "getConsectiveBedsProvider"});

const state::Family<state::AsyncHolderPtr<bool>, std::pair<QString, QString>> otherRegPaymentValidationProvider =
    state::asyncFamily<bool, std::pair<QString, QString>>(
        [](state::Ref& ref, const std::pair<QString, QString>& key) -> QCoro::Task<bool> {
            const std::shared_ptr<AbForm> service = co_await awaitFormService(ref);
            co_return co_await service->otherRegPaymentValidation(key.first, key.second);
        },
        {false, "otherRegPaymentValidationProvider"});

const state::Family<state::AsyncHolderPtr<OtherRegistrationPrevious>, QString>
    getOtherRegistrationPreviousDataProvider = state::asyncFamily<OtherRegistrationPrevious, QString>(
        [](state::Ref& ref, const QString& formId) -> QCoro::Task<OtherRegistrationPrevious> {
            const std::shared_ptr<AbForm> service = co_await awaitFormService(ref);
            co_return co_await service->getOtherRegistrationPreviousData(formId, LocalStorageService::eventUserIdGet());
        },
        {false, "getOtherRegistrationPreviousDataProvider"});

}  // namespace vantel
