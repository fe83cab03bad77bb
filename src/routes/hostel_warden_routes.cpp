// A hostel warden's unit, member side only.

#include "routes/hostel_routes.h"

#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

RouteDef HostelWardenRoutes::route()
{
    const std::vector<RouteRow> table{
        {"/user-h-warden/:uId", "", "WardenUnitPage", {path("uId"), fixed("hostelId", "")}},
        {"/user-h-warden-hostelites", "hostelWardenHostelites_User", "OneRoomTotalHostelitesPage", {as("hostelId", query("hId")), path("uId")}, "/user-h-warden/:uId"},
        {"/user-h-warden-announcement", "hostelWardenAnnouncementName_User", "HostelAnoucementPage", {as("hostelId", query("hId")), fixed("readOnly", true)}, "/user-h-warden/:uId"},
        {"/user-h-warden-one-unit-room", "hostelWardenOneUnitRoomName_User", "HostelUniOneRoomPage", {query("rId"), path("uId")}, "/user-h-warden/:uId"},
    };
    return tagged(routeOf(table), "hostel-warden");
}

}  // namespace vantel
