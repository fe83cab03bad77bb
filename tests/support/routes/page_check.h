#pragma once

// Checks that route tables and registered pages agree: every registered page
// class is named by some route, and every class a route names is registered
// or listed as pending (src/routes/pending/<module>.txt, one class a line).
// The same walk gives the page classes still on placeholders, by module.

#include "core/routing/route.h"
#include "core/session/auth_role.h"

#include <QStringList>

#include <map>
#include <vector>

namespace vantel::test {

struct PageCheck {
    QStringList orphans;       // registered, named by no route
    QStringList unknown;       // "module: Class": named, neither registered nor pending
    QStringList stalePending;  // "module: Class": listed pending, but registered or named by no route of the module
    std::map<QString, QStringList> placeholders;  // module -> classes shown as placeholders
    bool ok() const { return orphans.isEmpty() && unknown.isEmpty() && stalePending.isEmpty(); }
    QString report() const;
};

PageCheck checkPages(const std::vector<RouteDef>& routes, const QStringList& registered,
                     const std::map<QString, QStringList>& pending);

// Every route of every role's tree (each role's router as the program builds
// it, with that role's id stored, so that every branch is present).
std::vector<RouteDef> allProgramRoutes();
// Stores an id for `role` (clearing the other roles' ids), as signing in does;
// the preferences must be open.
void storeRoleId(AuthRole role, const QString& id = QStringLiteral("stored-id"));
// The pending lists of a folder: file base name -> classes.
std::map<QString, QStringList> readPendingLists(const QString& dir);

}  // namespace vantel::test
