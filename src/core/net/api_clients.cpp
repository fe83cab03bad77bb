#include "core/net/api_clients.h"

#include "core/session/session.h"
#include "core/async/latch.h"
#include "core/net/api_config_resolver.h"
#include "core/env/app_env.h"
#include "core/net/answer_cipher.h"
#include "core/net/token_refresh.h"
#include "core/storage/local_storage_service.h"

#include <QPointer>
#include <QRegularExpression>


#include <algorithm>
#include <array>

namespace vantel {

using namespace state;

QString collapseBearer(const QString& stored)
{
    static const QRegularExpression doubled(QStringLiteral("^Bearer\\s+Bearer\\s+"));
    QString t = stored;
    t.replace(doubled, QStringLiteral("Bearer "));
    return t.trimmed();
}

QString authorizationFor(const QString& storedToken)
{
    QString t = collapseBearer(storedToken);
    // A line break inside a header value would start a header of its own.
    t.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
    if (t.isEmpty())
        return {};
    if (!t.startsWith(QLatin1String("Bearer ")))
        t.prepend(QLatin1String("Bearer "));
    return t;
}

namespace {

std::function<std::optional<QString>(Scope&)>& activeRoleSource()
{
    static std::function<std::optional<QString>(Scope&)> source;
    return source;
}

std::optional<QString> activeRoleId(Scope& scope)
{
    return activeRoleSource() ? activeRoleSource()(scope) : std::nullopt;
}

const QString kDecryptFailed = QStringLiteral("Failed to decrypt encrypted API response");

class AppInterceptor : public Interceptor {
public:
    explicit AppInterceptor(Scope* scope) : m_scope(scope) {}

    void onRequest(HttpRequest& request) override
    {
        using Header = QPair<QByteArray, QByteArray>;
        request.headers.append(Header("Access-Control-Allow-Origin", "*"));
        request.headers.append(Header("Access-Control-Allow-Methods", "GET,PUT,PATCH,POST,DELETE"));
        request.headers.append(Header("Access-Control-Allow-Headers", "Origin, X-Requested-With, Content-Type, Accept"));

        const QString authorization = authorizationFor(LocalStorageService::tokenGet());
        if (!authorization.isEmpty())
            request.headers.append(Header("Authorization", authorization.toUtf8()));

        if (request.method != "POST" && request.method != "PATCH" && request.method != "DELETE")
            return;
        const QString insId = LocalStorageService::insIdGet();
        const QString userId = LocalStorageService::userIdGet();
        if (insId.isEmpty() && userId.isEmpty())
            return;
        QString logId = insId;
        if (logId.isEmpty() && m_scope)
            logId = activeRoleId(*m_scope).value_or(QString());
        if (logId.isEmpty())
            logId = userId;

        if (request.isMultipart())
            return;
        boost::json::object body;
        if (const auto* json = request.json(); json && !json->is_null()) {
            // A JSON body that is not an object (a list) cannot carry the id.
            if (!json->is_object())
                return;
            body = json->get_object();
        }
        body["requestLogId"] = json::fromQString(logId);
        request.body = boost::json::value(std::move(body));
    }

    QCoro::Task<HttpResponse> onAnswer(HttpResponse response, HttpRequest request) override
    {
        auto* object = response.body.if_object();
        auto* payload = object ? object->if_contains("encrypt") : nullptr;
        if (!payload)
            co_return std::move(response);
        std::exception_ptr fault;
        try {
            // The payload is moved, never copied; decryption, parsing and the
            // request's record reading run together off the UI thread.
            DecryptedAnswer plain = co_await decryptAndDecode(std::move(*payload), AppEnv::instance().decrpt,
                                                              request.decode);
            json::adopt(response.body, std::move(plain.value));
            response.decoded = std::move(plain.decoded);
            response.decodeError = plain.decodeError;
            co_return std::move(response);
        } catch (...) {
            fault = std::current_exception();
        }
        throw RequestFailure(FailureKind::unknown, std::move(request), std::move(response), fault, kDecryptFailed);
    }

    void onFailure(const RequestFailure& failure) override
    {
        if (!failure.response)
            return;
        if (failure.response->status == 401) {
            detach(SessionEvents::sessionExpired(), "session expired");
        } else if (failure.response->status == 403 && m_scope) {
            // Reading starts the container's one refresh; later reads only see it.
            m_scope->read(tokenRefreshProvider);
        }
    }

private:
    QPointer<Scope> m_scope;
};

constexpr std::array<int, 18> kRetriedStatuses{408, 429, 440, 460, 499, 500, 502, 503, 504,
                                               520, 521, 522, 523, 524, 525, 527, 598, 599};

ClientPtr makeApiClient(Ref& ref, const QString& baseUrl)
{
    auto client = HttpClient::create({baseUrl, {}});
    client->setRetryPolicy(defaultRetryPolicy(ref.read(retryDelayProvider)));
    client->addInterceptor(getInterceptor(ref));
    ref.onDispose([weak = std::weak_ptr<HttpClient>(client)] {
        if (auto c = weak.lock())
            c->close(true);
    });
    return client;
}

}  // namespace

std::shared_ptr<Interceptor> getInterceptor(Ref& ref) { return std::make_shared<AppInterceptor>(&ref.scope()); }

void setActiveRoleSource(std::function<std::optional<QString>(state::Scope&)> source)
{
    activeRoleSource() = std::move(source);
}

bool retryOnlyGetRequestsEvaluator(const RequestFailure& failure)
{
    if (failure.request.method != "GET")
        return false;
    switch (failure.kind) {
    case FailureKind::badResponse:
        return !failure.response || failure.response->status == 0
            || std::find(kRetriedStatuses.begin(), kRetriedStatuses.end(), failure.response->status)
            != kRetriedStatuses.end();
    case FailureKind::cancelled:
        return false;
    default:
        return !failure.causeIsFormatError();
    }
}

RetryPolicy defaultRetryPolicy(RetryDelay delay)
{
    RetryPolicy p;
    p.maxRetries = 3;
    p.shouldRetry = retryOnlyGetRequestsEvaluator;
    p.wait = [](int n) { return std::chrono::milliseconds(1000 * n); };
    p.delay = std::move(delay);
    return p;
}

const Provider<RetryDelay> retryDelayProvider(
    [](Ref&) -> RetryDelay {
        return [](std::chrono::milliseconds wait) { return sleepAtLeast(wait); };
    },
    {true, "retryDelayProvider"});

const Provider<ClientPtr> apiClientProvider(
    [](Ref& ref) { return makeApiClient(ref, ApiConfigResolver::resolvedBaseUrlV1()); }, {true, "apiClientProvider"});

const Provider<ClientPtr> apiClientV2Provider(
    [](Ref& ref) { return makeApiClient(ref, ApiConfigResolver::resolvedBaseUrlV2()); }, {true, "apiClientV2Provider"});

const Provider<ClientPtr> apiClientV3Provider(
    [](Ref& ref) { return makeApiClient(ref, ApiConfigResolver::resolvedBaseUrlV3()); }, {true, "apiClientV3Provider"});

const Provider<ApiClients> apiClientsProvider(
    [](Ref& ref) {
        return ApiClients{ref.watch(apiClientProvider), ref.watch(apiClientV2Provider), ref.watch(apiClientV3Provider)};
    },
    {false, "apiClientsProvider"});

}  // namespace vantel
