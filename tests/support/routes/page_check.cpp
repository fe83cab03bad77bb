#include "support/routes/page_check.h"

#include "core/app/app_router.h"
#include "core/app/role_modules.h"
#include "core/routing/page_registry.h"
#include "core/storage/local_storage_service.h"
#include "support/profile/test_profile.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QSet>

namespace vantel::test {

namespace {

void collect(const std::vector<RouteDef>& routes, std::map<QString, QSet<QString>>& named)
{
    for (const RouteDef& r : routes) {
        if (!r.pageClass.isEmpty() && !r.builder)
            named[r.module].insert(r.pageClass);
        collect(r.children, named);
        for (const auto& branch : r.branches)
            collect(branch, named);
    }
}

}  // namespace

QString PageCheck::report() const
{
    QStringList lines;
    for (const QString& c : orphans)
        lines << QStringLiteral("registered but named by no route: ") + c;
    for (const QString& c : unknown)
        lines << QStringLiteral("named by a route, neither registered nor pending: ") + c;
    for (const QString& c : stalePending)
        lines << QStringLiteral("listed as pending but registered or not named: ") + c;
    return lines.join(u'\n');
}

PageCheck checkPages(const std::vector<RouteDef>& routes, const QStringList& registered,
                     const std::map<QString, QStringList>& pending)
{
    std::map<QString, QSet<QString>> named;
    collect(routes, named);
    QSet<QString> allNamed;
    for (const auto& [module, classes] : named)
        allNamed.unite(classes);
    const QSet<QString> isRegistered(registered.begin(), registered.end());

    PageCheck out;
    for (const QString& c : registered)
        if (!allNamed.contains(c))
            out.orphans << c;
    for (const auto& [module, classes] : named) {
        const QStringList listed = pending.count(module) ? pending.at(module) : QStringList();
        for (const QString& c : classes) {
            if (isRegistered.contains(c))
                continue;
            out.placeholders[module] << c;
            if (!listed.contains(c))
                out.unknown << module + QStringLiteral(": ") + c;
        }
        out.placeholders[module].sort();
    }
    for (const auto& [module, classes] : pending) {
        const QSet<QString> ofModule = named.count(module) ? named.at(module) : QSet<QString>();
        for (const QString& c : classes)
            if (isRegistered.contains(c) || !ofModule.contains(c))
                out.stalePending << module + QStringLiteral(": ") + c;
    }
    out.orphans.sort();
    out.unknown.sort();
    out.stalePending.sort();
    return out;
}

void storeRoleId(AuthRole role, const QString& id)
{
    switch (role) {
    case AuthRole::unauthenticated: LocalStorageService::userIdSet({}); break;
    case AuthRole::user: LocalStorageService::userIdSet(id); break;
    case AuthRole::institute: LocalStorageService::insIdSet(id); break;
    case AuthRole::society: LocalStorageService::societyIdSet(id); break;
    case AuthRole::admin: LocalStorageService::adminIdSet(id); break;
    case AuthRole::eventOrganiser: LocalStorageService::eventIdSet(id); break;
    case AuthRole::eventAttendee: LocalStorageService::eventUserIdSet(id); break;
    }
}

std::vector<RouteDef> allProgramRoutes()
{
    // Role modules read the stored role id when they build their tables.
    std::unique_ptr<TestProfile> profile;
    if (!LocalStorageService::isReady())
        profile = std::make_unique<TestProfile>();
    std::vector<RouteDef> all;
    for (AuthRole role : {AuthRole::unauthenticated, AuthRole::user, AuthRole::institute, AuthRole::society,
                          AuthRole::admin, AuthRole::eventOrganiser, AuthRole::eventAttendee}) {
        QCoro::waitFor(RoleModules::load(role));
        storeRoleId(role);
        AppAuthNotifier notifier;
        notifier.setRole(role);
        auto router = buildAppRouter(&notifier, RoleModules::modulesFor(role));
        for (const RouteDef& r : router->routes())
            all.push_back(r);
    }
    return all;
}

std::map<QString, QStringList> readPendingLists(const QString& dir)
{
    std::map<QString, QStringList> out;
    for (const QFileInfo& info : QDir(dir).entryInfoList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QFile f(info.filePath());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        QStringList classes;
        for (const QByteArray& line : f.readAll().split('\n')) {
            const QString c = QString::fromUtf8(line).trimmed();
            if (!c.isEmpty() && !c.startsWith(u'#'))
                classes << c;
        }
        out[info.completeBaseName()] = classes;
    }
    return out;
}

}  // namespace vantel::test
