#pragma once

#include "core/routing/route_values.h"

#include <QMap>
#include <QString>
#include <QWidget>

#include <any>
#include <functional>
#include <optional>
#include <vector>

namespace vantel {

class ShellNavigation;
class Router;
namespace state {
class Scope;
}

// What a page builder or a redirect receives.
struct RouterState {
    QString uri;                        // full location: path and query
    QString path;                       // location path
    QString matchedLocation;            // path matched by the chain up to this route
    QString fullPath;                   // route pattern of the chain up to this route
    QString name;                       // route name, empty when unnamed
    QMap<QString, QString> pathParameters;   // of the whole matched chain, decoded
    QMap<QString, QString> queryParameters;  // decoded
    QString query;                      // raw query text without "?"
    std::any extra;

    // Required values fail the page build when absent.
    QString requirePath(const QString& key) const;
    QString requireQuery(const QString& key) const;
    std::optional<QString> optionalQuery(const QString& key) const;
    QString queryOrEmpty(const QString& key) const { return queryParameters.value(key); }
    template <typename T>
    const T& requireExtra() const;
};

template <typename T>
const T& RouterState::requireExtra() const
{
    if (const T* v = std::any_cast<T>(&extra))
        return *v;
    throw RouteBuildError("the page needs an extra object it was not given");
}

// What a page is built with: the provider scope and the router of its tree,
// its route's state and the values its route row declares. Pages take what
// they need from here; nothing else tells them. A shell's frame also gets the
// shell's navigation (branch container and branch switching).
struct PageContext {
    state::Scope* scope = nullptr;
    Router* router = nullptr;
    RouterState route;
    RouteValues values;
    ShellNavigation* shell = nullptr;
};

using PageBuilder = std::function<QWidget*(const PageContext&)>;
using ShellBuilder = std::function<QWidget*(const PageContext&, ShellNavigation*)>;

// One entry of a route table: a plain route, a shell route (one navigator for
// its children) or a stateful shell route (one kept navigator per branch).
struct RouteDef {
    enum class Kind { Plain, Shell, StatefulShell };
    Kind kind = Kind::Plain;
    QString path;
    QString name;
    QString pageClass;    // looked up in the page registry when no builder is given; for a
                          // shell, the frame's class (built with the shell's navigation)
    PageBuilder builder;  // optional direct builder
    Redirect redirect;
    std::vector<RouteDef> children;
    ShellBuilder shellBuilder;                 // shells: the frame around the child navigator
    std::vector<std::vector<RouteDef>> branches;  // stateful shells
    bool noTransition = false;
    QString module;  // the module whose table holds the route (see RouteTables)
    std::vector<RouteArg> args;  // the values the page is built with (route rows)
    // Shells: made anew with every table, so two reads of a table never share
    // a navigator.
    int navigatorKey = 0;
    std::vector<int> branchKeys;
};

// Small builders so that route tables read like tables.
RouteDef route(QString path, QString name, QString pageClass, std::vector<RouteDef> children = {});
RouteDef routeWithBuilder(QString path, QString name, PageBuilder builder, std::vector<RouteDef> children = {});
RouteDef withRedirect(RouteDef r, Redirect redirect);
RouteDef shellRoute(ShellBuilder frame, std::vector<RouteDef> children);
RouteDef statefulShellRoute(ShellBuilder board, std::vector<std::vector<RouteDef>> branches);

// A page opened without its extra object of type T goes to its parent location.
std::optional<QString> redirectIfExtraMissingAny(const RouterState& state, bool present);
template <typename T>
std::optional<QString> redirectIfExtraMissing(const RouterState& state)
{
    return redirectIfExtraMissingAny(state, std::any_cast<T>(&state.extra) != nullptr);
}
inline std::optional<QString> redirectIfNoExtra(const RouterState& state)
{
    return redirectIfExtraMissingAny(state, state.extra.has_value());
}

}  // namespace vantel
