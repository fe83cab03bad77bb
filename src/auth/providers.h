#pragma once

#include "auth/ab_authentication_service.h"
#include "core/state/scope.h"

#include <QCoroTask>

#include <memory>

namespace vantel {

class ServiceLocal;

using AuthServicePtr = std::shared_ptr<AbAuthenticationService>;

// The authentication service, on the tree's clients and the accounts store.
extern const state::Provider<state::AsyncHolderPtr<AuthServicePtr>> serviceAuthProvider;
// The identity-field switches of one institute (by its id).
extern const state::Family<state::AsyncHolderPtr<SevenAuthFields>, QString> getSevenAuthFieldsProvider;
// The country names, and the state names of one country, of the event sign-up.
extern const state::Provider<state::AsyncHolderPtr<QStringList>> allCountriesProvider;
extern const state::Family<state::AsyncHolderPtr<QStringList>, QString> allStatesProvider;

// The value of an asynchronous holder once it has one; rethrows its failure.
// Throws ProviderDisposed when the holder is disposed while loading.
template <class T>
QCoro::Task<T> awaitAsyncValue(state::AsyncHolderPtr<T> holder);

// The authentication service of `scope`, kept alive while it loads. Callers
// await it inside their action and call one operation on it.
QCoro::Task<AuthServicePtr> readServiceAuth(state::Scope* scope);
// The accounts store of `scope`.
QCoro::Task<std::shared_ptr<ServiceLocal>> readAccountsStore(state::Scope* scope);

}  // namespace vantel

#include "auth/providers_impl.h"
