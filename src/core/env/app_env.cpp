#include "core/env/app_env.h"

#include "build_config.h"

namespace vantel {

namespace {
AppEnv& slot()
{
    static AppEnv env = AppEnv::fromBuild();
    return env;
}
}  // namespace

AppEnv AppEnv::fromBuild()
{
    AppEnv e;
    e.baseUrl = QStringLiteral(VANTEL_CFG_BASE_URL_V1);
    e.baseUrlV2 = QStringLiteral(VANTEL_CFG_BASE_URL_V2);
    e.baseUrlV3 = QStringLiteral(VANTEL_CFG_BASE_URL_V3);
    e.cdnUrl = QStringLiteral(VANTEL_CFG_CDN_URL);
    e.decrpt = QStringLiteral(VANTEL_CFG_ANSWER_PASSPHRASE);
    e.paytm = QStringLiteral(VANTEL_CFG_PAYMENT_MID);
    e.paytmHost = QStringLiteral(VANTEL_CFG_PAYMENT_HOST);
    e.webUrl = QStringLiteral(VANTEL_CFG_WEB_URL);
    e.supportUserId = QStringLiteral(VANTEL_CFG_SUPPORT_USER_ID);
    e.myLocalDb = QStringLiteral(VANTEL_CFG_ACCOUNTS_DB);
    e.version = QStringLiteral(VANTEL_CFG_VERSION);
    return e;
}

AppEnv& AppEnv::instance() { return slot(); }
void AppEnv::setInstance(const AppEnv& env) { slot() = env; }

}  // namespace vantel
