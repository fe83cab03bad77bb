#pragma once

// Route rows: a route table written one line per row, in the shape its
// documentation gives it (path, name, page class, the values the page is built
// with in the page's order, the parent row), with plain string literals.
//
//   using namespace vantel::rows;
//   const std::vector<RouteRow> table{
//       {{"/finance/:fId", "/ins-finance-unit"}, {"Finance_User", "Finance_JKS"},
//        {"FinancePage", "FinanceUnitPage"}, {only(member, path("fId"))}},
//       {{"user-fi-bank-details", "ins-fi-bank-details"}, {"FinanceBankDetails_User", "FinanceBankDetails_JKS"},
//        "BankFianceDetailPage", {query("bId"), path("fId"), query("insId"), checkQuery("flow")},
//        {"FinanceGetAllBanks_User", "FinanceGetAllBanks_JKS"}},
//   };
//   RouteDef finance = routeOf(table, mode == u"User" ? member : institute);
//
// A cell written as {"a", "b"} holds one text per variant of a moded table
// (member first, institute second; a table with more variants lists them in
// its own order); a single text holds for every variant. The parent cell
// names the parent row by its name, or by its path where it has none; an
// empty parent makes a top-level route of the table. Rows stand in the order
// of the table: a parent before its children, children in their order.
//
// Values (all texts unless said otherwise):
//   path("aId")            required path parameter
//   pathOr("id")           path parameter, the empty text when absent
//   pathOpt("id")          path parameter, none when absent (std::optional<QString>)
//   query("appId")         required query parameter
//   queryOr("cMId")        query parameter, the empty text (or the given text) when absent
//   queryOpt("flow")       query parameter, none when absent (std::optional<QString>)
//   queryFlag("viewOnly")  true exactly when the query value is "true" (bool)
//   queryAs("viewAs", f)   query parameter converted by f (absent gives f(nullopt))
//   checkPath / checkQuery required, checked, not handed to the page
//   fixed("kind", "Hostel") / fixed("oneUnit", true) / fixed("viewAs", Enum::x)
//   absent("id")           a text the page gets as none (std::optional<QString>)
//   extra<T>("income")     the extra object, required, of type T
//   extraOpt<T>("account") the extra object as std::optional<T>: none when absent
//   extraNumber("tab")     the extra object as a whole number or none (std::optional<int>)
//   extraGiven("fromExam") whether any extra object came (bool)
//   extraMember<E>("userData", &E::userData)  one member of an extra object of type E
//   as("unitId", path("aId"))  a value under the name the page knows it by
// Options: redirectUnless<T>() (the extra-object redirect for type T),
// redirectWithoutExtra() (any extra object), noTransition(), only(variant, item).

#include "core/routing/route.h"

#include <QStringList>

#include <initializer_list>
#include <typeinfo>
#include <vector>

namespace vantel {

// One text per variant of a moded table, or one for all.
class Cell {
public:
    Cell() = default;
    Cell(const char* text);  // NOLINT: a plain literal is a cell
    Cell(std::initializer_list<const char*> forms);
    bool isEmpty() const { return m_forms.empty(); }
    int forms() const { return int(m_forms.size()); }
    // The text of `variant`; a cell with several forms but none for it is a
    // fault of the table (std::logic_error).
    QString at(int variant) const;

private:
    std::vector<QString> m_forms;
};

class RouteRow {
public:
    RouteRow(Cell path, Cell name, Cell page, std::vector<RouteArg> args = {}, Cell under = {});

    Cell path;
    Cell name;
    Cell page;
    std::vector<RouteArg> args;
    Cell under;
    std::vector<RouteDef> mounted;  // set by mount(): these routes stand in the row's place
    int variant = -1;               // set by onlyIn(): the row exists in that variant only
};

// Routes built elsewhere (another class's table), placed at this row.
RouteRow mount(std::vector<RouteDef> routes, Cell under = {});
RouteRow mount(RouteDef route, Cell under = {});
// A row of one variant only; rows below it go with it.
RouteRow onlyIn(int variant, RouteRow row);
// A table of one row, as one route.
RouteDef plainRoute(const char* path, const char* name, const char* pageClass, std::vector<RouteArg> args = {});

// The table's top-level routes for `variant`, children attached.
std::vector<RouteDef> routesOf(const std::vector<RouteRow>& rows, int variant = 0);
// The one top-level route of a table (std::logic_error when there are more).
RouteDef routeOf(const std::vector<RouteRow>& rows, int variant = 0);

// Shells. A stateful shell keeps one navigator per branch; its frame (a page
// class built with the shell's navigation) switches between them and is shown
// as a plain page. A frame shell shows its children in one navigator of its
// own inside its frame.
enum class FramePage { plain, transition };
RouteDef statefulShell(const char* frameClass, std::vector<std::vector<RouteDef>> branches);
RouteDef frameShell(const char* frameClass, FramePage page, std::vector<RouteDef> children,
                    std::vector<RouteArg> args = {});
// A shell branch holding one route.
std::vector<RouteDef> branchOf(RouteDef route);
// A fresh navigator key.
int nextNavigatorKey();

// How a value reads on a placeholder page and in tests. An enumeration
// provides `QString routeValueText(E)` next to it.
QString quotedText(const QString& text);
QString typeLabel(const std::type_info& type);

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

template <typename T>
QString describeValue(const T& v)
{
    if constexpr (std::is_same_v<T, QString>)
        return quotedText(v);
    else if constexpr (std::is_same_v<T, bool>)
        return v ? QStringLiteral("true") : QStringLiteral("false");
    else if constexpr (std::is_integral_v<T>)
        return QString::number(v);
    else if constexpr (requires { routeValueText(v); })
        return routeValueText(v);
    else if constexpr (IsOptional<T>::value)
        return v ? describeValue(*v) : QStringLiteral("none");
    else if constexpr (std::is_same_v<T, QStringList>)
        return u'[' + v.join(QStringLiteral(", ")) + u']';
    else if constexpr (IsVector<T>::value)
        return QStringLiteral("%1 × %2").arg(v.size()).arg(typeLabel(typeid(typename T::value_type)));
    else
        return typeLabel(typeid(T));
}

namespace rows {

inline constexpr int member = 0;     // the member variant of a moded table ("_User" names)
inline constexpr int institute = 1;  // the institute variant ("_JKS" names)

RouteArg path(const char* name);
RouteArg pathOr(const char* name, const char* fallback = "");
RouteArg pathOpt(const char* name);
RouteArg query(const char* name);
RouteArg queryOr(const char* name, const char* fallback = "");
RouteArg queryOpt(const char* name);
RouteArg queryFlag(const char* name);
RouteArg checkPath(const char* name);
RouteArg checkQuery(const char* name);
RouteArg fixed(const char* name, const char* text);
RouteArg fixed(const char* name, bool flag);
RouteArg absent(const char* name);
RouteArg extraNumber(const char* name);
RouteArg extraGiven(const char* name);
RouteArg redirectWithoutExtra();
RouteArg noTransition();
RouteArg only(int variant, RouteArg arg);
// The same value under the name the page knows it by (a page that several
// routes build from differently named parameters).
RouteArg as(const char* name, RouteArg arg);

template <typename T>
RouteArg fixed(const char* name, T value)
{
    RouteArg a;
    a.name = QString::fromLatin1(name);
    a.read = [n = a.name, value](const RouterState&) { return RouteValue{n, value, describeValue(value)}; };
    return a;
}

template <typename T>
RouteArg queryAs(const char* name, T (*convert)(const std::optional<QString>&))
{
    RouteArg a;
    a.name = QString::fromLatin1(name);
    a.read = [n = a.name, convert](const RouterState& s) {
        const T v = convert(s.optionalQuery(n));
        return RouteValue{n, v, describeValue(v)};
    };
    return a;
}

template <typename T>
RouteArg extra(const char* name)
{
    RouteArg a;
    a.name = QString::fromLatin1(name);
    a.read = [n = a.name](const RouterState& s) {
        const T* v = std::any_cast<T>(&s.extra);
        if (!v)
            throw RouteBuildError("the page needs an extra object of type " + typeLabel(typeid(T)).toStdString());
        return RouteValue{n, *v, describeValue(*v)};
    };
    return a;
}

template <typename T>
RouteArg extraOpt(const char* name)
{
    RouteArg a;
    a.name = QString::fromLatin1(name);
    a.read = [n = a.name](const RouterState& s) {
        std::optional<T> v;
        if (s.extra.has_value()) {
            const T* given = std::any_cast<T>(&s.extra);
            if (!given)
                throw RouteBuildError("the extra object is not of type " + typeLabel(typeid(T)).toStdString());
            v = *given;
        }
        return RouteValue{n, v, describeValue(v)};
    };
    return a;
}

template <typename E, typename M>
RouteArg extraMember(const char* name, M E::*member)
{
    RouteArg a;
    a.name = QString::fromLatin1(name);
    a.read = [n = a.name, member](const RouterState& s) {
        const E* e = std::any_cast<E>(&s.extra);
        if (!e)
            throw RouteBuildError("the page needs an extra object of type " + typeLabel(typeid(E)).toStdString());
        const M& v = e->*member;
        return RouteValue{n, v, describeValue(v)};
    };
    return a;
}

template <typename T>
RouteArg redirectUnless()
{
    RouteArg a;
    a.kind = RouteArg::Kind::Redirect;
    a.redirect = [](const RouterState& s) { return redirectIfExtraMissing<T>(s); };
    return a;
}

}  // namespace rows

}  // namespace vantel
