#pragma once

#include "core/routing/route.h"

namespace vantel {

// The finance unit: its root with every page below it, in the member variant
// (mode "User": "/finance/:fId") or the institute variant ("/ins-finance-unit").
class FinanceRoutes {
public:
    static RouteDef route(const QString& mode);
};

}  // namespace vantel
