// The event organiser's module.

#include "routes/event_board_routes.h"

#include "core/storage/local_storage_service.h"
#include "routes/junction_routes.h"
#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

namespace {
constexpr const char* kModule = "events";

// A route shown inside the titled frame `BackTopBasePage`.
RouteDef framed(RouteDef route, const char* titleKey)
{
    return frameShell("BackTopBasePage", FramePage::transition, {std::move(route)}, {fixed("title", titleKey), fixed("flag", true)});
}
}  // namespace

QString EventsModuleRoutes::name() const { return QString::fromLatin1(kModule); }

std::vector<RouteDef> EventsModuleRoutes::routes() const
{
    // Read once: the tree stays as built until the next restart.
    const bool hasEvent = !LocalStorageService::eventIdGet().isEmpty();
    const std::vector<RouteRow> settings{
        {"/event-settings", "EventsettingName", "SettingPage"},
        {"/event-settings-account", "acountSettingName", "InsAcountSettingPage", {}, "EventsettingName"},
        {"/event-other-pdf-setting", "otherPdfSettingName", "InsOtherPdfSettingPage", {}, "EventsettingName"},
    };
    std::vector<std::vector<RouteDef>> branches;
    branches.push_back(branchOf(plainRoute("/event", "EventName", "EventDashboardPage")));
    branches.push_back(branchOf(AllEventsRoutes::route(QStringLiteral("Junction"))));
    branches.push_back(branchOf(plainRoute("/event-registration", "eventRegistrationName", "EventBookings")));
    branches.push_back(branchOf(plainRoute("/event-calendar", "eventCalendarName", "EventCalendarPage")));
    if (hasEvent) {
        branches.push_back(branchOf(plainRoute("/event-enquires", "eventEnquiresName", "EventEnquires")));
        branches.push_back(branchOf(plainRoute("/events-support", "supportEvent", "MEmptyPage")));
        branches.push_back(branchOf(framed(JunctionStaffRoutes::route(), "staff")));
        branches.push_back(branchOf(framed(FinanceRoutes::route(QStringLiteral("Junction")), "finance")));
    }
    branches.push_back(branchOf(plainRoute("/events-switch-account", "switchEvenet", "MEmptyPage")));
    if (hasEvent)
        branches.push_back(branchOf(framed(plainRoute("/ins-moderator-unit", "Moderator_JKS", "ModeratorUnitPage"), "moderator")));
    branches.push_back(branchOf(routeOf(settings)));
    if (hasEvent) {
        branches.push_back(branchOf(UnitSettingRoutes::route()));
        branches.push_back(branchOf(JunctionOwnProfileRoutes::route()));
    }
    branches.push_back(branchOf(plainRoute("/name1323", "name10", "MEmptyPage")));
    std::vector<RouteDef> out;
    out.push_back(statefulShell("EventsBoardPage", std::move(branches)));
    return tagged(std::move(out), kModule);
}

}  // namespace vantel
