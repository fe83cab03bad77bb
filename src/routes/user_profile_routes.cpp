// The member's own profile.

#include "routes/home_routes.h"

#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

RouteDef UserProfileRoutes::route()
{
    const std::vector<RouteRow> table{
        {"/myProfile", "MyProfile", "MyProfilePage", {fixed("userId", "")}},
        {"circle", "MyProfileCircle", "ProfileCirlePage", {query("userId")}, "MyProfile"},
        {"following", "MyProfileFollowing", "ProfileFollowingPage", {query("userId")}, "MyProfile"},
        {"followers", "MyProfileFollowers", "ProfileFollowersPage", {query("userId")}, "MyProfile"},
    };
    return tagged(routeOf(table), "my-profile");
}

}  // namespace vantel
