#include "core/routing/route_values.h"

#include <QStringList>

namespace vantel {

const RouteValue* RouteValues::entry(QStringView name) const
{
    for (const RouteValue& v : m_values)
        if (v.name == name)
            return &v;
    return nullptr;
}

std::optional<QString> RouteValues::optionalText(QStringView name) const
{
    const RouteValue* e = entry(name);
    if (!e)
        return std::nullopt;
    if (const auto* text = std::any_cast<QString>(&e->value))
        return *text;
    if (const auto* opt = std::any_cast<std::optional<QString>>(&e->value))
        return *opt;
    throw RouteBuildError("the value is not a text: " + name.toString().toStdString());
}

QString RouteValues::describe() const
{
    QStringList parts;
    for (const RouteValue& v : m_values)
        parts << v.name + u'=' + v.text;
    return parts.join(QStringLiteral("; "));
}

RouteValues readRouteValues(const std::vector<RouteArg>& args, const RouterState& state)
{
    RouteValues out;
    for (const RouteArg& a : args) {
        if (a.kind == RouteArg::Kind::Value)
            out.add(a.read(state));
        else if (a.kind == RouteArg::Kind::Check)
            a.read(state);
    }
    return out;
}

}  // namespace vantel
