#pragma once

#include "core/app/app_router.h"

namespace vantel {

// The sign-in screens and the page after a public collection form; present in
// every router, first.
class AuthModuleRoutes : public AppModuleRoute {
public:
    std::vector<RouteDef> routes() const override;
    QString name() const override;
};

}  // namespace vantel
