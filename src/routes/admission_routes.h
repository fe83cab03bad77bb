#pragma once

#include "core/routing/route.h"

namespace vantel {

// The admission unit: its root with every page below it, in the member variant
// (mode "User": "/admission/:aId") or the institute variant ("/ins-admission-unit").
class AdmissionRoutes {
public:
    static RouteDef route(const QString& mode);
};

// The pages of an admission moderator designation: four top-level routes.
class AdmissionModeratorRoutes {
public:
    static std::vector<RouteDef> routes();
};

}  // namespace vantel
