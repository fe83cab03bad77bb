#include "routes/route_kit.h"

namespace vantel {

std::vector<RouteDef> tagged(std::vector<RouteDef> routes, const char* module)
{
    tagModule(routes, QString::fromLatin1(module));
    return routes;
}

RouteDef tagged(RouteDef route, const char* module)
{
    std::vector<RouteDef> one;
    one.push_back(std::move(route));
    tagModule(one, QString::fromLatin1(module));
    return std::move(one.front());
}

}  // namespace vantel
