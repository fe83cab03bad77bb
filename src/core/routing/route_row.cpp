#include "core/routing/route_row.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace vantel {

// ---- cells and rows ----

Cell::Cell(const char* text)
{
    if (text && *text)
        m_forms.push_back(QString::fromUtf8(text));
}

Cell::Cell(std::initializer_list<const char*> forms)
{
    for (const char* f : forms)
        m_forms.push_back(QString::fromUtf8(f ? f : ""));
}

QString Cell::at(int variant) const
{
    if (m_forms.empty())
        return {};
    if (m_forms.size() == 1)
        return m_forms.front();
    if (variant < 0 || variant >= int(m_forms.size()))
        throw std::logic_error("a route cell has no form for variant " + std::to_string(variant) + ": "
                               + m_forms.front().toStdString());
    return m_forms[size_t(variant)];
}

RouteRow::RouteRow(Cell path_, Cell name_, Cell page_, std::vector<RouteArg> args_, Cell under_)
    : path(std::move(path_)), name(std::move(name_)), page(std::move(page_)), args(std::move(args_)), under(std::move(under_))
{
}

RouteRow mount(std::vector<RouteDef> routes, Cell under)
{
    RouteRow r({}, {}, {}, {}, std::move(under));
    r.mounted = std::move(routes);
    if (r.mounted.empty())
        throw std::logic_error("mount() of no routes");
    return r;
}

RouteRow mount(RouteDef route, Cell under)
{
    std::vector<RouteDef> one;
    one.push_back(std::move(route));
    return mount(std::move(one), std::move(under));
}

RouteRow onlyIn(int variant, RouteRow row)
{
    row.variant = variant;
    return row;
}

RouteDef plainRoute(const char* path, const char* name, const char* pageClass, std::vector<RouteArg> args)
{
    return routeOf({RouteRow(path, name, pageClass, std::move(args))});
}

namespace {

void applyArgs(RouteDef& def, const std::vector<RouteArg>& args, int variant)
{
    for (const RouteArg& a : args) {
        if (a.variant >= 0 && a.variant != variant)
            continue;
        switch (a.kind) {
        case RouteArg::Kind::Value:
        case RouteArg::Kind::Check:
            def.args.push_back(a);
            break;
        case RouteArg::Kind::Redirect:
            if (def.redirect)
                throw std::logic_error("two redirects on route " + def.path.toStdString());
            def.redirect = a.redirect;
            break;
        case RouteArg::Kind::NoTransition:
            def.noTransition = true;
            break;
        }
    }
}

struct Node {
    RouteDef def;
    std::vector<size_t> kids;
    int parent = -1;
};

RouteDef assemble(std::vector<Node>& nodes, size_t i)
{
    RouteDef def = std::move(nodes[i].def);
    for (size_t k : nodes[i].kids)
        def.children.push_back(assemble(nodes, k));
    return def;
}

}  // namespace

std::vector<RouteDef> routesOf(const std::vector<RouteRow>& rows, int variant)
{
    std::vector<Node> nodes;
    QStringList skipped;  // names and paths of rows of other variants
    constexpr int kSkipped = -2;
    auto findParent = [&nodes, &skipped](const QString& key, const QString& rowText) -> int {
        for (size_t i = nodes.size(); i-- > 0;)
            if (nodes[i].def.name == key)
                return int(i);
        for (size_t i = nodes.size(); i-- > 0;)
            if (nodes[i].def.path == key)
                return int(i);
        if (skipped.contains(key))
            return kSkipped;
        throw std::logic_error("route row " + rowText.toStdString() + " stands under an unknown route "
                               + key.toStdString());
    };
    auto skip = [&skipped, variant](const RouteRow& row) {
        if (!row.name.isEmpty())
            skipped << row.name.at(row.variant >= 0 ? row.variant : variant);
        if (!row.path.isEmpty())
            skipped << row.path.at(row.variant >= 0 ? row.variant : variant);
        for (const RouteDef& m : row.mounted)
            skipped << m.name << m.path;
    };
    for (const RouteRow& row : rows) {
        if (row.variant >= 0 && row.variant != variant) {
            skip(row);
            continue;
        }
        const QString under = row.under.at(variant);
        if (!under.isEmpty() && findParent(under, row.path.at(variant)) == kSkipped) {
            skip(row);
            continue;
        }
        std::vector<RouteDef> defs;
        if (!row.mounted.empty()) {
            defs = row.mounted;
        } else {
            RouteDef def;
            def.path = row.path.at(variant);
            def.name = row.name.at(variant);
            def.pageClass = row.page.at(variant);
            if (def.path.isEmpty() || def.pageClass.isEmpty())
                throw std::logic_error("route row without path or page: " + def.name.toStdString());
            applyArgs(def, row.args, variant);
            defs.push_back(std::move(def));
        }
        const int parent = under.isEmpty() ? -1 : findParent(under, defs.front().path);
        for (RouteDef& def : defs) {
            nodes.push_back({std::move(def), {}, parent});
            if (parent >= 0)
                nodes[size_t(parent)].kids.push_back(nodes.size() - 1);
        }
    }
    std::vector<RouteDef> out;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].parent < 0)
            out.push_back(assemble(nodes, i));
    return out;
}

RouteDef routeOf(const std::vector<RouteRow>& rows, int variant)
{
    std::vector<RouteDef> all = routesOf(rows, variant);
    if (all.size() != 1)
        throw std::logic_error("a route table meant to give one route gives " + std::to_string(all.size()));
    return std::move(all.front());
}

// ---- shells ----

int nextNavigatorKey()
{
    static std::atomic<int> key{0};
    return ++key;
}

RouteDef statefulShell(const char* frameClass, std::vector<std::vector<RouteDef>> branches)
{
    RouteDef r;
    r.kind = RouteDef::Kind::StatefulShell;
    r.pageClass = QString::fromLatin1(frameClass);
    r.branches = std::move(branches);
    r.noTransition = true;  // boards are plain pages
    r.navigatorKey = nextNavigatorKey();
    for (size_t i = 0; i < r.branches.size(); ++i)
        r.branchKeys.push_back(nextNavigatorKey());
    return r;
}

RouteDef frameShell(const char* frameClass, FramePage page, std::vector<RouteDef> children, std::vector<RouteArg> args)
{
    RouteDef r;
    r.kind = RouteDef::Kind::Shell;
    r.pageClass = QString::fromLatin1(frameClass);
    r.children = std::move(children);
    r.noTransition = page == FramePage::plain;
    r.navigatorKey = nextNavigatorKey();
    applyArgs(r, args, -1);
    return r;
}

std::vector<RouteDef> branchOf(RouteDef route)
{
    std::vector<RouteDef> b;
    b.push_back(std::move(route));
    return b;
}

// ---- value texts ----

QString quotedText(const QString& text) { return u'"' + text + u'"'; }

QString typeLabel(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    QString label = status == 0 && name ? QString::fromLatin1(name.get()) : QString::fromLatin1(type.name());
    label.remove(QStringLiteral("vantel::"));
    label.remove(QStringLiteral("(anonymous namespace)::"));
    return label;
}

// ---- row items ----

namespace rows {

namespace {

RouteValue textValue(const QString& name, const QString& v) { return RouteValue{name, v, quotedText(v)}; }

RouteValue optionalValue(const QString& name, const std::optional<QString>& v)
{
    return RouteValue{name, v, describeValue(v)};
}

RouteArg valueArg(const char* name, std::function<RouteValue(const QString&, const RouterState&)> read)
{
    RouteArg a;
    a.name = QString::fromLatin1(name);
    a.read = [n = a.name, read = std::move(read)](const RouterState& s) { return read(n, s); };
    return a;
}

RouteArg checked(RouteArg a)
{
    a.kind = RouteArg::Kind::Check;
    return a;
}

}  // namespace

RouteArg path(const char* name)
{
    return valueArg(name, [](const QString& n, const RouterState& s) { return textValue(n, s.requirePath(n)); });
}

RouteArg pathOr(const char* name, const char* fallback)
{
    const QString f = QString::fromUtf8(fallback);
    return valueArg(name, [f](const QString& n, const RouterState& s) {
        return textValue(n, s.pathParameters.contains(n) ? s.pathParameters.value(n) : f);
    });
}

RouteArg pathOpt(const char* name)
{
    return valueArg(name, [](const QString& n, const RouterState& s) {
        return optionalValue(n, s.pathParameters.contains(n) ? std::optional<QString>(s.pathParameters.value(n)) : std::nullopt);
    });
}

RouteArg query(const char* name)
{
    return valueArg(name, [](const QString& n, const RouterState& s) { return textValue(n, s.requireQuery(n)); });
}

RouteArg queryOr(const char* name, const char* fallback)
{
    const QString f = QString::fromUtf8(fallback);
    return valueArg(name, [f](const QString& n, const RouterState& s) { return textValue(n, s.optionalQuery(n).value_or(f)); });
}

RouteArg queryOpt(const char* name)
{
    return valueArg(name, [](const QString& n, const RouterState& s) { return optionalValue(n, s.optionalQuery(n)); });
}

RouteArg queryFlag(const char* name)
{
    return valueArg(name, [](const QString& n, const RouterState& s) {
        const bool on = s.optionalQuery(n) == QStringLiteral("true");
        return RouteValue{n, on, describeValue(on)};
    });
}

RouteArg checkPath(const char* name) { return checked(path(name)); }
RouteArg checkQuery(const char* name) { return checked(query(name)); }

RouteArg fixed(const char* name, const char* text)
{
    const QString t = QString::fromUtf8(text);
    return valueArg(name, [t](const QString& n, const RouterState&) { return textValue(n, t); });
}

RouteArg fixed(const char* name, bool flag)
{
    return valueArg(name, [flag](const QString& n, const RouterState&) { return RouteValue{n, flag, describeValue(flag)}; });
}

RouteArg absent(const char* name)
{
    return valueArg(name, [](const QString& n, const RouterState&) { return optionalValue(n, std::nullopt); });
}

RouteArg extraNumber(const char* name)
{
    return valueArg(name, [](const QString& n, const RouterState& s) {
        std::optional<int> v;
        if (s.extra.has_value()) {
            if (const int* i = std::any_cast<int>(&s.extra))
                v = *i;
            else if (const qint64* l = std::any_cast<qint64>(&s.extra))
                v = int(*l);
            else if (const long* l2 = std::any_cast<long>(&s.extra))
                v = int(*l2);
            else
                throw RouteBuildError("the extra object is not a whole number");
        }
        return RouteValue{n, v, describeValue(v)};
    });
}

RouteArg extraGiven(const char* name)
{
    return valueArg(name, [](const QString& n, const RouterState& s) {
        const bool given = s.extra.has_value();
        return RouteValue{n, given, describeValue(given)};
    });
}

RouteArg redirectWithoutExtra()
{
    RouteArg a;
    a.kind = RouteArg::Kind::Redirect;
    a.redirect = [](const RouterState& s) { return redirectIfNoExtra(s); };
    return a;
}

RouteArg noTransition()
{
    RouteArg a;
    a.kind = RouteArg::Kind::NoTransition;
    return a;
}

RouteArg only(int variant, RouteArg arg)
{
    arg.variant = variant;
    return arg;
}

RouteArg as(const char* name, RouteArg arg)
{
    arg.name = QString::fromLatin1(name);
    arg.read = [n = arg.name, read = std::move(arg.read)](const RouterState& s) {
        RouteValue v = read(s);
        v.name = n;
        return v;
    };
    return arg;
}

}  // namespace rows

}  // namespace vantel
