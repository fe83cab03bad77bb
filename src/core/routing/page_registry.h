#pragma once

#include "core/routing/route.h"

#include <QStringList>

#include <map>

namespace vantel {

// Page classes by name. Modules register their pages from their own
// registration function; a route naming a class not registered yet shows a
// placeholder with the class name and the values it received.
class PageRegistry {
public:
    static void add(const QString& pageClass, PageBuilder builder);
    static bool has(const QString& pageClass);
    static QWidget* build(const QString& pageClass, const PageContext& context);
    // Page classes named by `routes` that have no registered builder.
    static QStringList placeholders(const std::vector<RouteDef>& routes);
    static QStringList registered();
};

// Shown for page classes that are not built yet: the class, the location and
// every value the page would receive. For a shell's frame it also holds the
// shell's branch container and, for a stateful shell, one button per branch.
QWidget* makePlaceholderPage(const QString& pageClass, const PageContext& context);

}  // namespace vantel
