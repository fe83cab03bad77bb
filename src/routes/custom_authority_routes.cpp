// A custom authority (committee) designation.

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

RouteDef CustomAuthorityRoutes::route()
{
    return tagged(plainRoute("/custom-authority/:id", "customAuthorityName", "CustomAuthorityDesignation", {path("id")}), "custom-authority");
}

}  // namespace vantel
