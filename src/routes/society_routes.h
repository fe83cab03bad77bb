#pragma once

#include "core/app/app_router.h"

namespace vantel {

// The trust administrator's role module: the trust shell.
class SocietyModuleRoutes : public AppModuleRoute {
public:
    std::vector<RouteDef> routes() const override;
    QString name() const override;
    // The trust shell: seven branches framed by the trust board.
    static RouteDef shell();
};

// The trust hub: a stateful shell of eleven branches framed by `AnchorBase`.
class AnchorModuleRoutes {
public:
    static RouteDef branch();
};

// The procurement cycle of the trust hub.
class InventoryModuleRoutes {
public:
    static RouteDef route();
};

// The trust's website editor.
class SocietySiteInfoModuleRoutes {
public:
    static RouteDef route();
};

}  // namespace vantel
