#pragma once

// The values a route hands its page. A route row declares them (path and
// query parameters with their rules, fixed values, the extra object); the
// router reads them from the location before the page is built, so a page
// only ever sees complete, checked values of the declared types:
//
//   const QString sId = values().text(u"sId");
//   const auto viewer = values().get<ViewAsStudentProfile>(u"viewAs");
//   const std::optional<QString> flow = values().optionalText(u"flow");

#include <QString>
#include <QStringView>

#include <any>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace vantel {

struct RouterState;

// A page could not be built from its location: a required value is missing or
// the extra object is of another type. The router shows the crash screen.
struct RouteBuildError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Redirect = std::function<std::optional<QString>(const RouterState&)>;

// One value, by the name the page reads it under.
struct RouteValue {
    QString name;
    std::any value;
    QString text;  // how it reads on a placeholder page and in tests
};

class RouteValues {
public:
    void add(RouteValue v) { m_values.push_back(std::move(v)); }
    // In the page's order.
    const std::vector<RouteValue>& all() const { return m_values; }
    bool has(QStringView name) const { return entry(name) != nullptr; }

    // The value under `name` when it is a T, else nullptr.
    template <typename T>
    const T* find(QStringView name) const
    {
        const RouteValue* e = entry(name);
        return e ? std::any_cast<T>(&e->value) : nullptr;
    }
    // The value under `name`; a missing one or one of another type is a
    // programming error of the page and throws RouteBuildError.
    template <typename T>
    const T& get(QStringView name) const
    {
        if (const T* v = find<T>(name))
            return *v;
        throw RouteBuildError("the page reads a value its route does not give: " + name.toString().toStdString());
    }
    QString text(QStringView name) const { return get<QString>(name); }
    // A text the route may leave out: absent, or declared optional and not given.
    std::optional<QString> optionalText(QStringView name) const;
    bool flag(QStringView name) const { return get<bool>(name); }

    // "name=text; name=text" in the page's order.
    QString describe() const;

private:
    const RouteValue* entry(QStringView name) const;
    std::vector<RouteValue> m_values;
};

// One item of a route row's value list: a value handed to the page, a value
// the builder only checks, the extra-object redirect, or "no transition".
struct RouteArg {
    enum class Kind { Value, Check, Redirect, NoTransition };
    Kind kind = Kind::Value;
    QString name;
    // Value: reads the value (throws RouteBuildError when a required one is
    // missing); Check: throws when missing, gives nothing.
    std::function<RouteValue(const RouterState&)> read;
    Redirect redirect;
    int variant = -1;  // -1: every variant of a moded table, else only that one
};

// The values of `args` for a matched location, in order.
RouteValues readRouteValues(const std::vector<RouteArg>& args, const RouterState& state);

}  // namespace vantel
