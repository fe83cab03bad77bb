#pragma once

#include <QString>

namespace vantel::ApiConfigResolver {

// The stored custom address when it is non-blank, else the build-time one.
QString resolvedBaseUrlV1();
QString resolvedBaseUrlV2();
QString resolvedBaseUrlV3();
QString resolvedCdnUrl();
// "Custom" when any custom address is stored (even blank), else "Default".
QString currentMode();

}  // namespace vantel::ApiConfigResolver
