#pragma once

#include "core/app/app_router.h"

namespace vantel {

// The event organiser's role module: the organiser's board.
class EventsModuleRoutes : public AppModuleRoute {
public:
    std::vector<RouteDef> routes() const override;
    QString name() const override;
};

// The event attendee's role module: the attendee's board.
class EventUserModuleRoutes : public AppModuleRoute {
public:
    std::vector<RouteDef> routes() const override;
    QString name() const override;
};

}  // namespace vantel
