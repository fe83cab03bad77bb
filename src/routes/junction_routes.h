#pragma once

#include "core/app/app_router.h"

namespace vantel {

// The institute administrator's role module: the institute board.
class JunctionModuleRoutes : public AppModuleRoute {
public:
    std::vector<RouteDef> routes() const override;
    QString name() const override;
};

// The units hub: a stateful shell with one branch per unit (twenty-nine).
class JunctionUnitRoutes {
public:
    static RouteDef route();
};
class JunctionOwnProfileRoutes {
public:
    static RouteDef route();
};
class JunctionDepartmentRoutes {
public:
    static RouteDef route();
};
class JunctionStaffRoutes {
public:
    static RouteDef route();
};
class CarricularRoutes {
public:
    static RouteDef route();
};
class UnitSettingRoutes {
public:
    static RouteDef route();
};
class AcademicCalendarRoutes {
public:
    static RouteDef route();
};

}  // namespace vantel
