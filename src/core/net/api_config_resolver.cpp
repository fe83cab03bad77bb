#include "core/net/api_config_resolver.h"

#include "core/env/app_env.h"
#include "core/storage/local_storage_service.h"

namespace vantel::ApiConfigResolver {

namespace {
QString pick(const QString& custom, const QString& build)
{
    const QString t = custom.trimmed();
    return t.isEmpty() ? build : t;
}
}  // namespace

QString resolvedBaseUrlV1() { return pick(LocalStorageService::customBaseUrlV1Get(), AppEnv::instance().baseUrl); }
QString resolvedBaseUrlV2() { return pick(LocalStorageService::customBaseUrlV2Get(), AppEnv::instance().baseUrlV2); }
QString resolvedBaseUrlV3() { return pick(LocalStorageService::customBaseUrlV3Get(), AppEnv::instance().baseUrlV3); }
QString resolvedCdnUrl() { return pick(LocalStorageService::customCdnUrlGet(), AppEnv::instance().cdnUrl); }
QString currentMode() { return LocalStorageService::hasCustomApiConfig() ? QStringLiteral("Custom") : QStringLiteral("Default"); }

}  // namespace vantel::ApiConfigResolver
