// The event attendee's module.

#include "routes/event_board_routes.h"

#include "core/storage/local_storage_service.h"
#include "routes/home_routes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

namespace {
constexpr const char* kModule = "event-user";
}

QString EventUserModuleRoutes::name() const { return QString::fromLatin1(kModule); }

std::vector<RouteDef> EventUserModuleRoutes::routes() const
{
    // Read once: the tree stays as built until the next restart.
    const bool hasAttendee = !LocalStorageService::eventUserIdGet().isEmpty();
    const Cell home = "EventUserDashboard";
    const std::vector<RouteRow> dashboard{
        {"/event-user-dashboard", home, "EventUserDashboardPage"},
        {"/event-user-form", "eventUserFormName", "EventUserFormPage", {as("userId", query("uId")), query("evId")}, home},
        {"/event-user-form-preview", "eventUserFormPreviewName", "EventUserFormPreviewPage",
         {query("insId"), query("evId"), query("uId"), extraMember("newForm", &EventFormPreviewExtra::newForm), extraMember("userData", &EventFormPreviewExtra::userData), redirectWithoutExtra()},
         "eventUserFormName"},
        {"/side-event-user-form", "sideEventUserFormName", "SideEventUserFormPage", {as("userId", query("uId")), query("sevId")}, home},
        {"/side-event-user-form-preview", "sideEventUserFormPreviewName", "SideEventUserFormPreviewPage", {query("insId"), query("sevId"), query("uId"), extra<std::vector<FormSection>>("sections"), redirectWithoutExtra()}, "sideEventUserFormName"},
        {"/event-user-other-registration", "eventUserOtherRegistrationName", "EventOtherRegistrationFormPage", {queryOpt("cardId"), as("userId", query("uId")), query("evId"), query("appId")}, home},
        {"/event-user-other-registration-preview", "eventUserOtherRegistrationPreviewName", "PreviewEventOtherRegistrationFormPage",
         {query("appId"), queryOpt("cardId"), query("evId"), query("insId"), extra<std::vector<FormSection>>("sections"), query("uId"), redirectWithoutExtra()},
         "eventUserOtherRegistrationName"},
    };
    std::vector<std::vector<RouteDef>> branches;
    branches.push_back(branchOf(routeOf(dashboard)));
    branches.push_back(branchOf(plainRoute("/event-user-receipt", "eventUserReceiptName", "ProfileTransactionHistoryPage")));
    branches.push_back(branchOf(plainRoute("/event-user-registration", "eventUserRegistrationName", "EventUserRegistrationPage")));
    branches.push_back(branchOf(plainRoute("/events-user-switch-account", "switchEventUser", "MEmptyPage")));
    branches.push_back(branchOf(plainRoute("/events-user-institute", "EventUserName3", "MEmptyPage")));
    if (hasAttendee) {
        branches.push_back(branchOf(UserSettingRoutes::route()));
        branches.push_back(branchOf(UserProfileRoutes::route()));
    }
    branches.push_back(branchOf(plainRoute("/logout-event-user", "logoutEventUserName", "MEmptyPage")));
    std::vector<RouteDef> out;
    out.push_back(statefulShell("EventsUserBoardPage", std::move(branches)));
    return tagged(std::move(out), kModule);
}

}  // namespace vantel
