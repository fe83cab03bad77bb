// The events and seminars unit and its moderators.

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

namespace {
constexpr const char* kModule = "event-seminar";
}

std::vector<RouteDef> EventSeminarModeratorRoutes::routes()
{
    const std::vector<RouteRow> table{
        {"/event-moderator/:id/:esId", "", "EventSeminarEvent", {as("unitId", path("esId")), fixed("moderator", true)}},
        {"/ev-mod-detail", "eventModeratorEventDetailName", "EventDetailPage", {query("eId"), query("eName"), checkPath("id")}, "/event-moderator/:id/:esId"},
        {"/seminar-moderator/:id/:esId", "", "EventSeminarSeminar", {as("unitId", path("esId")), fixed("moderator", true)}},
        {"/sem-mode-detail", "seminarModeratorSeminarDetailName", "SeminarDetailPage", {query("semId"), query("sName"), checkPath("id")}, "/seminar-moderator/:id/:esId"},
    };
    return tagged(routesOf(table), kModule);
}

RouteDef EventSeminarRoutes::route(const QString& mode)
{
    const Cell E{"eventSeminarName_User", "eventSeminarName_JKS"};
    const std::vector<RouteRow> table{
        {{"/user-evenet-seminar/:id", "/ins-evenet-seminar"}, E, {"EventSeminarMember", "EventSeminarUnitPage"}, {only(member, path("id"))}},
        {{"/user-evenet-seminar-ev", "/ins-evenet-seminar-ev/:id"}, {"eventSeminarEventName_User", "eventSeminarEventName_JKS"}, "EventSeminarEvent", {as("unitId", path("id")), fixed("moderator", false)}, E},
        {{"/user-evenet-seminar-detail", "/ins-evenet-seminar-detail"}, {"eventSeminarEventDetailName_User", "eventSeminarEventDetailName_JKS"}, "EventDetailPage", {query("eId"), query("eName"), checkPath("id")}, {"eventSeminarEventName_User", "eventSeminarEventName_JKS"}},
        {{"/user-evenet-seminar-sem", "/ins-evenet-seminar-sem/:id"}, {"eventSeminarSeminarName_User", "eventSeminarSeminarName_JKS"}, "EventSeminarSeminar", {as("unitId", path("id")), fixed("moderator", false)}, E},
        {{"/user-evenet-seminar-sem-detail", "/ins-evenet-seminar-sem-detail"}, {"eventSeminarSeminarDetailName_User", "eventSeminarSeminarDetailName_JKS"}, "SeminarDetailPage", {query("semId"), query("sName"), checkPath("id")}, {"eventSeminarSeminarName_User", "eventSeminarSeminarName_JKS"}},
        {{"/user-evenet-seminar-moderator", "/ins-evenet-seminar-moderator/:id"}, {"eventSeminarModeratorName_User", "eventSeminarModeratorName_JKS"}, "EventSeminarModetorPage", {path("id")}, E},
    };
    return tagged(routeOf(table, variantFor(mode, "User", member, institute)), kModule);
}

}  // namespace vantel
