#include "routes/role_route_tables.h"

#include "core/app/role_modules.h"
#include "core/module/registration.h"

VANTEL_REGISTER(role_route_modules)
{
    using namespace vantel;
    RoleModules::registerAlways([] { return std::make_shared<AuthModuleRoutes>(); });
    RoleModules::registerAlways([] { return std::make_shared<FormModuleRoutes>(); });
    RoleModules::registerModule(AuthRole::user, [] { return std::make_shared<DashboardModuleRoutes>(); });
    RoleModules::registerModule(AuthRole::institute, [] { return std::make_shared<JunctionModuleRoutes>(); });
    RoleModules::registerModule(AuthRole::society, [] { return std::make_shared<SocietyModuleRoutes>(); });
    RoleModules::registerModule(AuthRole::admin, [] { return std::make_shared<AdminModuleRoutes>(); });
    RoleModules::registerModule(AuthRole::eventOrganiser, [] { return std::make_shared<EventsModuleRoutes>(); });
    RoleModules::registerModule(AuthRole::eventAttendee, [] { return std::make_shared<EventUserModuleRoutes>(); });
}
