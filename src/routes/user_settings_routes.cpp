// The member's settings.

#include "routes/home_routes.h"

#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

RouteDef UserSettingRoutes::route()
{
    const std::vector<RouteRow> table{
        {"/settings", "SettingHistory", "SettingPage"},
        {"account", "AcountSetting", "ProfileAcountSettingPage", {}, "SettingHistory"},
        {"account-notification", "accountNotificationName", "ProfileNotiSettingPage", {}, "SettingHistory"},
        {"account-privacy", "accountPrivacyName", "ProfilePrivacyPage", {}, "SettingHistory"},
        {"account-transaction-history", "accountTransactionHistoryName", "ProfileTransactionHistoryPage", {}, "SettingHistory"},
        {"theme", "ThemeSettings", "ThemeSettingsPage", {}, "SettingHistory"},
    };
    return tagged(routeOf(table), "settings");
}

}  // namespace vantel
