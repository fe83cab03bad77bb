#include "core/routing/route_tables.h"

#include <map>

namespace vantel {

namespace {
std::map<QString, std::map<QString, std::vector<RouteTables::Table>>>& tables()
{
    static std::map<QString, std::map<QString, std::vector<RouteTables::Table>>> t;
    return t;
}
}  // namespace

void RouteTables::contribute(const QString& mount, const QString& module, Table table)
{
    tables()[mount][module].push_back(std::move(table));
}

std::vector<RouteDef> RouteTables::at(const QString& mount)
{
    std::vector<RouteDef> out;
    const auto it = tables().find(mount);
    if (it == tables().end())
        return out;
    for (const auto& [module, list] : it->second)
        for (const auto& table : list) {
            auto routes = table();
            tagModule(routes, module);
            for (auto& r : routes)
                out.push_back(std::move(r));
        }
    return out;
}

QStringList RouteTables::mounts()
{
    QStringList out;
    for (const auto& [mount, modules] : tables())
        out << mount;
    return out;
}

void tagModule(std::vector<RouteDef>& routes, const QString& module)
{
    for (auto& r : routes) {
        if (r.module.isEmpty())
            r.module = module;
        tagModule(r.children, module);
        for (auto& branch : r.branches)
            tagModule(branch, module);
    }
}

}  // namespace vantel
