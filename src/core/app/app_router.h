#pragma once

#include "core/session/auth_role.h"
#include "core/routing/router.h"

#include <memory>
#include <vector>

namespace vantel {

// A role module: one operation, its route list (new every time it is read).
class AppModuleRoute {
public:
    virtual ~AppModuleRoute() = default;
    virtual std::vector<RouteDef> routes() const = 0;
    // The module name its routes carry when a table does not name one.
    virtual QString name() const = 0;
};

class AppAuthGuard {
public:
    explicit AppAuthGuard(AppAuthNotifier* notifier) : m_notifier(notifier) {}
    std::optional<QString> redirect(const RouterState& state) const;
    static std::optional<QString> redirectFor(AuthRole role, const QString& matchedLocation);

private:
    AppAuthNotifier* m_notifier;
};

// A location the next tree starts at instead of its role's root: a link the
// program was started with ("/application-form/<id>"). Used once; the
// guard's redirects apply to it as to any location.
void setStartLocation(const QString& location);

// Builds the one router of an element tree.
// Built with the provider scope of the tree, which its pages receive.
std::unique_ptr<Router> buildAppRouter(AppAuthNotifier* notifier,
                                       const std::vector<std::shared_ptr<AppModuleRoute>>& modules,
                                       state::Scope* scope = nullptr);

}  // namespace vantel
