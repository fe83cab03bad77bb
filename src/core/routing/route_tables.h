#pragma once

// Route tables contributed by modules from their own folders. A table is
// mounted at a named place (a role module's top level, a shell's children, a
// shell branch); whoever builds that place asks for what is mounted there.
//
//   VANTEL_REGISTER(library_routes)
//   {
//       RouteTables::contribute(u"member-module-shell"_s, u"library"_s, [] { return libraryRoutes(); });
//   }
//
// Every route of a contributed table (children included) carries the name of
// its module, so tools can group pages by module.

#include "core/routing/route.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace vantel {

class RouteTables {
public:
    using Table = std::function<std::vector<RouteDef>()>;
    static void contribute(const QString& mount, const QString& module, Table table);
    // The routes mounted at `mount`, module by module in the order of the
    // module names; new lists on every call.
    static std::vector<RouteDef> at(const QString& mount);
    static QStringList mounts();
};

// Sets `module` on every route of `routes` that has none, children included.
void tagModule(std::vector<RouteDef>& routes, const QString& module);

}  // namespace vantel
