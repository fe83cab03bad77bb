#include "auth/providers.h"

#include "auth/service_auth.h"
#include "core/storage/service_local.h"

#include <QPointer>

namespace vantel {

using namespace state;

const Provider<AsyncHolderPtr<AuthServicePtr>> serviceAuthProvider = asyncProvider<AuthServicePtr>(
    [](Ref& ref) -> QCoro::Task<AuthServicePtr> {
        ApiClients clients = ref.watch(apiClientsProvider);
        // Read, not watched: the accounts store lives as long as the container.
        auto accounts = co_await awaitAsyncValue(ref.read(localDataBaseProvider));
        co_return std::make_shared<ServiceAuth>(std::move(clients), std::move(accounts));
    },
    {false, "serviceAuthProvider"});

const Family<AsyncHolderPtr<SevenAuthFields>, QString> getSevenAuthFieldsProvider =
    asyncFamily<SevenAuthFields, QString>(
        [](Ref& ref, const QString& instituteId) -> QCoro::Task<SevenAuthFields> {
            const QString id = instituteId;
            auto service = co_await awaitAsyncValue(ref.watch(serviceAuthProvider));
            co_return co_await service->getSevenAuthFields(id);
        },
        {false, "getSevenAuthFieldsProvider"});

const Provider<AsyncHolderPtr<QStringList>> allCountriesProvider = asyncProvider<QStringList>(
    [](Ref& ref) -> QCoro::Task<QStringList> {
        auto service = co_await awaitAsyncValue(ref.watch(serviceAuthProvider));
        co_return co_await service->allCountries();
    },
    {false, "allCountriesProvider"});

const Family<AsyncHolderPtr<QStringList>, QString> allStatesProvider = asyncFamily<QStringList, QString>(
    [](Ref& ref, const QString& country) -> QCoro::Task<QStringList> {
        const QString name = country;
        auto service = co_await awaitAsyncValue(ref.watch(serviceAuthProvider));
        co_return co_await service->allStates(name);
    },
    {false, "allStatesProvider"});

QCoro::Task<AuthServicePtr> readServiceAuth(Scope* scope)
{
    if (!scope)
        throw ProviderDisposed();
    // A watch while it loads: nothing else may be watching it.
    auto owner = std::make_unique<QObject>();
    auto holder = scope->watch(serviceAuthProvider, owner.get());
    co_return co_await awaitAsyncValue(std::move(holder));
}

QCoro::Task<std::shared_ptr<ServiceLocal>> readAccountsStore(Scope* scope)
{
    if (!scope)
        throw ProviderDisposed();
    co_return co_await awaitAsyncValue(scope->read(localDataBaseProvider));
}

}  // namespace vantel
