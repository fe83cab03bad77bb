#pragma once

#include "core/routing/route.h"

namespace vantel {

// A hostel unit: its root with every page below it, in the member variant
// (mode "User": "/user-hostel/:id") or the institute variant ("/ins-hostel-unit").
class HostelRoutes {
public:
    static RouteDef route(const QString& mode);
};

// A hostel warden's unit ("/user-h-warden/:uId", reached by location only);
// member side only.
class HostelWardenRoutes {
public:
    static RouteDef route();
};

}  // namespace vantel
