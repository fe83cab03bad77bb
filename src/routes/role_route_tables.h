#pragma once

#include "core/app/app_router.h"

namespace vantel {

// The values the form pages receive as extra objects.
struct ApplicationFormPreviewArgs {
    std::any payload;
};
struct BedPreferenceArgs {
    std::any payload;
};

// Present in every tree, in this order.
class AuthModuleRoutes : public AppModuleRoute {
public:
    std::vector<RouteDef> routes() const override;
    QString name() const override;
};
class FormModuleRoutes : public AppModuleRoute {
public:
    std::vector<RouteDef> routes() const override;
    QString name() const override;
};

// One per signed-in role; the role's tree loads exactly one.
class DashboardModuleRoutes : public AppModuleRoute {
public:
    std::vector<RouteDef> routes() const override;
    QString name() const override;
};
class JunctionModuleRoutes : public AppModuleRoute {
public:
    std::vector<RouteDef> routes() const override;
    QString name() const override;
};
class SocietyModuleRoutes : public AppModuleRoute {
public:
    std::vector<RouteDef> routes() const override;
    QString name() const override;
};
class AdminModuleRoutes : public AppModuleRoute {
public:
    std::vector<RouteDef> routes() const override;
    QString name() const override;
};
class EventsModuleRoutes : public AppModuleRoute {
public:
    std::vector<RouteDef> routes() const override;
    QString name() const override;
};
class EventUserModuleRoutes : public AppModuleRoute {
public:
    std::vector<RouteDef> routes() const override;
    QString name() const override;
};

}  // namespace vantel
