#include "routes/admin_routes.h"

#include "routes/admission_routes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

namespace {
constexpr const char* kModule = "admin";
}

QString AdminModuleRoutes::name() const { return QString::fromLatin1(kModule); }

std::vector<RouteDef> AdminModuleRoutes::routes() const
{
    const std::vector<RouteRow> institutes{
        {"/admin-institute", "adminInstituteName", "AdminInstituteListPage"},
        {"/admin-ins-profile/:insId", "insProfileName", "MyOwnInsProfilePage", {path("insId")}, "adminInstituteName"},
        mount(AdmissionModeratorRoutes::routes(), "adminInstituteName"),
    };
    const std::vector<RouteRow> users{
        {"/admin-user", "adminUserName", "AdminUserListPage"},
        {"/admin-user-profile/:userId", "adminProfileName", "MyProfilePage", {pathOr("userId")}, "adminUserName"},
    };
    const std::vector<RouteRow> payments{
        {"/admin-payments", "adminPaymentsName", "AdminPaymentPage"},
        {"/admin-ins-settlement", "adminSettelementName", "AdminSettelementPage", {queryOr("insId"), queryOr("insName")}, "adminPaymentsName"},
    };
    std::vector<RouteDef> out;
    out.push_back(statefulShell(
        "AdminBoardPage",
        {
            branchOf(plainRoute("/admin", "Admin", "AdminMonetotingPage")),
            branchOf(frameShell("AdminInstituteBase", FramePage::plain, routesOf(institutes))),
            branchOf(routeOf(users)),
            branchOf(plainRoute("/admin-switch-account", "AdminSwitchAcount", "MEmptyPage")),
            branchOf(routeOf(payments)),
            branchOf(plainRoute("/admin-transaction", "adminTransactionName", "AdminTransactionPage")),
            branchOf(plainRoute("/admin-logs", "adminLogsName", "SuperAdminLogs")),
            branchOf(plainRoute("/admin-mob-setting", "adminMobSettingName", "SuperAdminMobSetting")),
            branchOf(plainRoute("/admin-posts", "adminPostsName", "AdminPostPanel")),
            branchOf(plainRoute("/admin-cpc", "adminCpcName", "SuperAdminCpc")),
        }));
    return tagged(std::move(out), kModule);
}

}  // namespace vantel
