#pragma once

// What the route table files share.

#include "core/routing/route_row.h"
#include "core/routing/route_tables.h"
#include "routes/route_types.h"

namespace vantel {

// The variant that a mode text selects: `whenEqual` when it equals `testWord`
// exactly (case matters), `otherwise` for every other text.
inline int variantFor(const QString& mode, const char* testWord, int whenEqual, int otherwise)
{
    return mode == QLatin1String(testWord) ? whenEqual : otherwise;
}

// Routes carrying the name of the module whose table holds them (routes that
// already carry one keep it): the pending page lists are kept per module.
RouteDef tagged(RouteDef route, const char* module);
std::vector<RouteDef> tagged(std::vector<RouteDef> routes, const char* module);

}  // namespace vantel
