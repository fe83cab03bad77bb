#include "core/net/token_refresh.h"

#include "core/session/session.h"
#include "core/net/api_config_resolver.h"
#include "core/net/api_clients.h"
#include "core/net/request_log.h"
#include "core/storage/local_storage_service.h"

#include <QRegularExpression>

namespace vantel {

using namespace state;

std::optional<QString> accessTokenOf(const boost::json::value& answer)
{
    const auto* object = answer.if_object();
    const auto* tokens = object ? object->if_contains("tokens") : nullptr;
    const auto* tokenObject = tokens ? tokens->if_object() : nullptr;
    const auto* access = tokenObject ? tokenObject->if_contains("accessToken") : nullptr;
    const auto* text = access ? access->if_string() : nullptr;
    if (!text)
        return std::nullopt;
    const QString token = json::toQString(*text).trimmed();
    if (token.isEmpty())
        return std::nullopt;
    return token.startsWith(QLatin1String("Bearer ")) ? token : QLatin1String("Bearer ") + token;
}

namespace {

// Any run of "bearer" prefixes in any letter case, with the blanks around them.
QString withoutBearerPrefixes(const QString& token)
{
    static const QRegularExpression prefixes(QStringLiteral("^(?:\\s*bearer(?:\\s+|$))+"),
                                             QRegularExpression::CaseInsensitiveOption);
    QString t = token;
    t.remove(prefixes);
    return t.trimmed();
}

QCoro::Task<> runSessionRefresh(ClientPtr client, SharedCompletion done)
{
    int failedStatus = 0;
    try {
        QString token = collapseBearer(LocalStorageService::tokenGet());
        token.remove(QLatin1String("Bearer "));
        boost::json::object body;
        body["refreshToken"] = json::fromQString(token);
        body["userId"] = json::fromQString(LocalStorageService::userIdGet());
        const HttpResponse answer
            = co_await client->post(QString::fromLatin1("auth/refresh"), Query(), boost::json::value(std::move(body)));
        if (const auto fresh = accessTokenOf(answer.body))
            co_await LocalStorageService::tokenSet(*fresh);
        else
            qCDebug(lcNet) << "token refresh: the answer holds no access token";
    } catch (const RequestFailure& f) {
        failedStatus = f.status();
        qCDebug(lcNet) << "token refresh failed:" << f.what();
    } catch (const std::exception& e) {
        qCDebug(lcNet) << "token refresh failed:" << e.what();
    }
    if (failedStatus == 401)
        detach(SessionEvents::sessionExpired(), "session expired");
    client->close(true);
    done.complete({});
}

}  // namespace

const Provider<SharedCompletion> tokenRefreshProvider(
    [](Ref& ref) {
        SharedCompletion done;
        auto client = HttpClient::create(
            {ApiConfigResolver::resolvedBaseUrlV3(), [](int status) { return status >= 200 && status < 300; }});
        ref.onDispose([weak = std::weak_ptr<HttpClient>(client)] {
            if (auto c = weak.lock())
                c->close(true);
        });
        detach(runSessionRefresh(client, done), "token refresh");
        return done;
    },
    {true, "tokenRefreshProvider"});

QCoro::Task<std::optional<QString>> refreshTokenForSwitchAccount(ClientPtr client, QString token, QString userId)
{
    if (token.isEmpty() || userId.isEmpty())
        co_return std::nullopt;
    token = withoutBearerPrefixes(token);
    if (token.isEmpty())
        co_return std::nullopt;
    try {
        boost::json::object body;
        body["refreshToken"] = json::fromQString(token);
        body["userId"] = json::fromQString(userId);
        const HttpResponse answer
            = co_await client->post(QString::fromLatin1("auth/refresh"), Query(), boost::json::value(std::move(body)));
        co_return accessTokenOf(answer.body);
    } catch (const std::exception& e) {
        qCDebug(lcNet) << "account token refresh failed:" << e.what();
    }
    co_return std::nullopt;
}

}  // namespace vantel
