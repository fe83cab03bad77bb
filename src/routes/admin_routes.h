#pragma once

#include "core/app/app_router.h"

namespace vantel {

// The platform administrator's role module: one board of ten branches.
class AdminModuleRoutes : public AppModuleRoute {
public:
    std::vector<RouteDef> routes() const override;
    QString name() const override;
};

}  // namespace vantel
