#pragma once

// The three clients of the remote service (v1, v2, v3) and the pipeline they
// share:
//   - retry: GET requests only, on transient failures, after 1, 2 and 3 s,
//     at most three times; the request step runs again for every attempt;
//   - request step: CORS headers, the bearer token, and "requestLogId" in the
//     JSON body of POST, PATCH and DELETE;
//   - answer step: {"encrypt": ...} answers are decrypted;
//   - failure step: 401 starts the session-expired flow, 403 the one token
//     refresh of this provider container.
// A call succeeds when the status is 200 to 399.

#include "core/net/http_client.h"
#include "core/state/scope.h"

namespace vantel {

// Kept alive for the container's life; disposing the container closes them
// with force, so calls in flight fail as cancelled.
extern const state::Provider<ClientPtr> apiClientProvider;
extern const state::Provider<ClientPtr> apiClientV2Provider;
extern const state::Provider<ClientPtr> apiClientV3Provider;

// The three clients together: what a module service is built with.
struct ApiClients {
    ClientPtr v1;
    ClientPtr v2;
    ClientPtr v3;
};
extern const state::Provider<ApiClients> apiClientsProvider;

// A module service's provider: automatically disposed, rebuilt with the
// clients; `Service` is constructed from ApiClients.
//   const auto serviceLibraryProvider = serviceProvider<ServiceLibrary, AbLibrarian>("serviceLibraryProvider");
template <class Service, class Interface = Service>
state::Provider<std::shared_ptr<Interface>> serviceProvider(const char* name)
{
    return state::Provider<std::shared_ptr<Interface>>(
        [](state::Ref& ref) -> std::shared_ptr<Interface> { return std::make_shared<Service>(ref.watch(apiClientsProvider)); },
        {false, name});
}

// How the retry step waits; tests override it to record the waits.
extern const state::Provider<RetryDelay> retryDelayProvider;

// The member's active role id as held in `scope`, for the "requestLogId" of
// changes when no institute id is stored. Installed by the member dashboard.
void setActiveRoleSource(std::function<std::optional<QString>(state::Scope&)> source);

// The application's step for a client made by a provider with `ref`.
std::shared_ptr<Interceptor> getInterceptor(state::Ref& ref);

// Whether a failed attempt is worth another one (the attempt count is checked
// by the client).
bool retryOnlyGetRequestsEvaluator(const RequestFailure& failure);
RetryPolicy defaultRetryPolicy(RetryDelay delay);

// Collapses a doubled "Bearer" prefix and trims: the stored token as sent.
QString collapseBearer(const QString& stored);
// The "Authorization" value for a stored token; empty when there is none.
QString authorizationFor(const QString& storedToken);

}  // namespace vantel
