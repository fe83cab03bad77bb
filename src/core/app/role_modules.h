#pragma once

#include "core/app/app_router.h"

#include <QCoroTask>

#include <functional>
#include <memory>

namespace vantel {

// Role modules are units that register themselves; a unit is "loaded" once
// per process, and only the signed-in role's unit is loaded.
class RoleModules {
public:
    using Factory = std::function<std::shared_ptr<AppModuleRoute>()>;
    static void registerModule(AuthRole role, Factory factory);
    static void registerAlways(Factory factory);  // the sign-in and form modules, in order
    static QCoro::Task<> load(AuthRole role);  // asynchronous and idempotent
    static bool isLoaded(AuthRole role);
    // The module list of a tree: the always-present modules, then the role's.
    static std::vector<std::shared_ptr<AppModuleRoute>> modulesFor(AuthRole role);
    // Tests: make loading a role's unit fail with `message` (empty clears).
    static void setLoadFailure(AuthRole role, const QString& message);
};

}  // namespace vantel
