#include "core/app/role_modules.h"

#include <QTimer>

#include <QCoroTimer>

#include <map>
#include <set>

namespace vantel {

namespace {
struct Registry {
    std::map<AuthRole, RoleModules::Factory> modules;
    std::vector<RoleModules::Factory> always;
    std::set<AuthRole> loaded;
    std::map<AuthRole, QString> failures;
};
Registry& reg()
{
    static Registry r;
    return r;
}
}  // namespace

void RoleModules::registerModule(AuthRole role, Factory factory) { reg().modules[role] = std::move(factory); }
void RoleModules::registerAlways(Factory factory) { reg().always.push_back(std::move(factory)); }

QCoro::Task<> RoleModules::load(AuthRole role)
{
    if (role == AuthRole::unauthenticated || isLoaded(role))
        co_return;
    if (auto it = reg().failures.find(role); it != reg().failures.end() && !it->second.isEmpty())
        throw std::runtime_error(it->second.toStdString());
    if (!reg().modules.count(role))
        throw std::runtime_error("no module for role " + roleName(role).toStdString());
    reg().loaded.insert(role);
}

bool RoleModules::isLoaded(AuthRole role) { return reg().loaded.count(role) != 0; }

std::vector<std::shared_ptr<AppModuleRoute>> RoleModules::modulesFor(AuthRole role)
{
    std::vector<std::shared_ptr<AppModuleRoute>> out;
    for (const auto& f : reg().always)
        out.push_back(f());
    if (role != AuthRole::unauthenticated) {
        // The gate loads the unit first; anything else is a programming error.
        if (!isLoaded(role))
            throw std::logic_error("role module used before it was loaded: " + roleName(role).toStdString());
        out.push_back(reg().modules.at(role)());
    }
    return out;
}

void RoleModules::setLoadFailure(AuthRole role, const QString& message) { reg().failures[role] = message; }

}  // namespace vantel
