// Route rows and the route layer's value checks, on small tables of their own.

#include "core/routing/page_registry.h"
#include "core/routing/page_transition.h"
#include "core/routing/route_row.h"
#include "core/routing/router.h"

#include <QGraphicsEffect>
#include <QLabel>
#include <QTest>
#include <QToolButton>

using namespace vantel;
using namespace vantel::rows;

namespace {

struct Book {
    QString text;
};
struct OtherRecord {};

enum class Viewer { first, second };
QString routeValueText(Viewer v) { return v == Viewer::first ? QStringLiteral("first") : QStringLiteral("second"); }
Viewer viewerOf(const std::optional<QString>& text) { return text == QStringLiteral("second") ? Viewer::second : Viewer::first; }

// One route per rule, under "/p/:id".
std::vector<RouteDef> ruleTable()
{
    const std::vector<RouteRow> table{
        {"/p/:id", "P", "PPage", {path("id")}},
        {"required", "Required", "RPage", {path("id"), query("q")}, "P"},
        {"fallback", "Fallback", "FPage", {pathOr("missing"), queryOr("q"), queryOr("flow", "Other")}, "P"},
        {"optional", "Optional", "OPage", {pathOpt("id"), pathOpt("missing"), queryOpt("q")}, "P"},
        {"checked", "Checked", "CPage", {query("a"), checkQuery("b"), checkPath("id")}, "P"},
        {"converted", "Converted", "VPage", {queryFlag("viewOnly"), queryAs("viewAs", viewerOf), as("unitId", path("id"))}, "P"},
        {"fixed", "Fixed", "XPage", {fixed("kind", "Hostel"), fixed("oneUnit", true), fixed("viewer", Viewer::second), absent("none")}, "P"},
        {"extra", "Extra", "EPage", {extra<Book>("record")}, "P"},
        {"extra-opt", "ExtraOpt", "EOPage", {extraOpt<Book>("record"), extraGiven("given")}, "P"},
        {"extra-number", "ExtraNumber", "ENPage", {extraNumber("tab")}, "P"},
        {"extra-member", "ExtraMember", "EMPage", {extraMember("text", &Book::text)}, "P"},
        {"typed-redirect", "TypedRedirect", "TRPage", {extra<Book>("record"), redirectUnless<Book>()}, "P"},
        {"any-redirect", "AnyRedirect", "ARPage", {extra<Book>("record"), redirectWithoutExtra()}, "P"},
        {"still", "Still", "SPage", {noTransition()}, "P"},
    };
    return routesOf(table);
}

// What a location opens: the page class and its values, "fail" when the
// page could not be built, prefixed by the redirect target when redirected.
QString open(const Router& router, const QString& location, const std::any& extra = {})
{
    const Router::Resolved r = router.resolve(location, extra);
    if (!r.error.isEmpty())
        return QStringLiteral("error");
    QString out = r.match.uri != location ? QStringLiteral("→ ") + r.match.uri + u' ' : QString();
    const size_t last = r.match.steps.size() - 1;
    const RouteDef* route = r.match.steps[last].route;
    try {
        const RouteValues values = readRouteValues(route->args, r.match.stateFor(last, extra));
        return out + route->pageClass + u' ' + values.describe();
    } catch (const RouteBuildError&) {
        return out + QStringLiteral("fail");
    }
}

RouterConfig configOf(std::vector<RouteDef> routes, const QString& initial)
{
    RouterConfig c;
    c.routes = std::move(routes);
    c.initialLocation = initial;
    c.crashBuilder = [] {
        auto* l = new QLabel(QStringLiteral("crash"));
        l->setObjectName(QStringLiteral("crash"));
        return l;
    };
    return c;
}

}  // namespace

class TestRouteRows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void valueRules_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("extraKind");  // 0 none, 1 Book, 2 OtherRecord, 3 int 3, 4 text
        QTest::addColumn<QString>("opens");
        QTest::newRow("required present") << "/p/7/required?q=x%2By" << 0 << R"(RPage id="7"; q="x+y")";
        QTest::newRow("required missing") << "/p/7/required" << 0 << "fail";
        QTest::newRow("fallbacks") << "/p/7/fallback" << 0 << R"(FPage missing=""; q=""; flow="Other")";
        QTest::newRow("fallback given") << "/p/7/fallback?q=a&flow=B" << 0 << R"(FPage missing=""; q="a"; flow="B")";
        QTest::newRow("optional absent") << "/p/7/optional" << 0 << R"(OPage id="7"; missing=none; q=none)";
        QTest::newRow("optional empty is given") << "/p/7/optional?q=" << 0 << R"(OPage id="7"; missing=none; q="")";
        QTest::newRow("checked only") << "/p/7/checked?a=1&b=2" << 0 << R"(CPage a="1")";
        QTest::newRow("checked missing") << "/p/7/checked?a=1" << 0 << "fail";
        QTest::newRow("flag and conversion") << "/p/7/converted?viewOnly=true&viewAs=second" << 0 << R"(VPage viewOnly=true; viewAs=second; unitId="7")";
        QTest::newRow("flag case matters") << "/p/7/converted?viewOnly=TRUE&viewAs=Second" << 0 << R"(VPage viewOnly=false; viewAs=first; unitId="7")";
        QTest::newRow("fixed values") << "/p/7/fixed?kind=x" << 0 << R"(XPage kind="Hostel"; oneUnit=true; viewer=second; none=none)";
        QTest::newRow("extra required") << "/p/7/extra" << 1 << "EPage record=Book";
        QTest::newRow("extra missing") << "/p/7/extra" << 0 << "fail";
        QTest::newRow("extra of another type") << "/p/7/extra" << 2 << "fail";
        QTest::newRow("optional extra absent") << "/p/7/extra-opt" << 0 << "EOPage record=none; given=false";
        QTest::newRow("optional extra given") << "/p/7/extra-opt" << 1 << "EOPage record=Book; given=true";
        QTest::newRow("optional extra of another type") << "/p/7/extra-opt" << 2 << "fail";
        QTest::newRow("number given") << "/p/7/extra-number" << 3 << "ENPage tab=3";
        QTest::newRow("number absent") << "/p/7/extra-number" << 0 << "ENPage tab=none";
        QTest::newRow("number of another type") << "/p/7/extra-number" << 4 << "fail";
        QTest::newRow("extra member") << "/p/7/extra-member" << 1 << R"(EMPage text="r")";
        QTest::newRow("typed redirect, none") << "/p/7/typed-redirect?x=1" << 0 << "→ /p/7?x=1 PPage id=\"7\"";
        QTest::newRow("typed redirect, other type") << "/p/7/typed-redirect" << 2 << "→ /p/7 PPage id=\"7\"";
        QTest::newRow("typed redirect, given") << "/p/7/typed-redirect" << 1 << "TRPage record=Book";
        QTest::newRow("any redirect, none") << "/p/7/any-redirect" << 0 << "→ /p/7 PPage id=\"7\"";
        QTest::newRow("any redirect passes another type, which fails") << "/p/7/any-redirect" << 2 << "fail";
        QTest::newRow("encoded path value") << "/p/a%2Fb%3Fc/required?q=1" << 0 << R"(RPage id="a/b?c"; q="1")";
    }

    void valueRules()
    {
        QFETCH(QString, location);
        QFETCH(int, extraKind);
        QFETCH(QString, opens);
        const std::any extras[] = {std::any{}, std::any(Book{QStringLiteral("r")}), std::any(OtherRecord{}), std::any(3),
                                   std::any(QStringLiteral("3"))};
        Router router(configOf(ruleTable(), QStringLiteral("/p/1")));
        QCOMPARE(open(router, location, extras[extraKind]), opens);
    }

    // A moded table is written once; cells and items pick their variant, and
    // rows of one variant take their children with them.
    void variants()
    {
        const std::vector<RouteRow> table{
            {{"/unit/:id", "/ins-unit"}, {"Unit_User", "Unit_JKS"}, {"UnitPage", "UnitHubPage"}, {only(member, path("id"))}},
            {{"child", "ins-child/:id"}, {"Child_User", "Child_JKS"}, "ChildPage", {path("id")}, {"Unit_User", "Unit_JKS"}},
            {"shared", "Shared_User", "SharedPage", {}, {"Unit_User", "Unit_JKS"}},
            onlyIn(member, {"own", "Own_User", "OwnPage", {}, "Unit_User"}),
            {"below-own", "BelowOwn", "BelowPage", {}, "Own_User"},
        };
        const RouteDef m = routeOf(table, member);
        QCOMPARE(m.path, QStringLiteral("/unit/:id"));
        QCOMPARE(m.pageClass, QStringLiteral("UnitPage"));
        QCOMPARE(int(m.children.size()), 3);
        QCOMPARE(m.children[2].children.front().name, QStringLiteral("BelowOwn"));
        const RouteDef i = routeOf(table, institute);
        QCOMPARE(i.path, QStringLiteral("/ins-unit"));
        QCOMPARE(i.name, QStringLiteral("Unit_JKS"));
        QCOMPARE(i.pageClass, QStringLiteral("UnitHubPage"));
        QVERIFY(i.args.empty());
        QCOMPARE(int(i.children.size()), 2);
        QCOMPARE(i.children[0].path, QStringLiteral("ins-child/:id"));
        QCOMPARE(i.children[1].name, QStringLiteral("Shared_User"));

        // Faults of a table show when it is built.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, routesOf({{"/a", "A", "APage", {}, "Nowhere"}}));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, routesOf({{{"/a", "/b"}, "A", "APage"}}, 2));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, routeOf({{"/a", "A", "APage"}, {"/b", "B", "BPage"}}));
    }

    // Every read builds new shells with new navigator keys.
    void navigatorKeysAreFresh()
    {
        auto make = [] { return statefulShell("Board", {branchOf(plainRoute("/a", "A", "APage")), branchOf(plainRoute("/b", "B", "BPage"))}); };
        const RouteDef one = make();
        const RouteDef two = make();
        QVERIFY(one.navigatorKey != two.navigatorKey);
        QCOMPARE(int(one.branchKeys.size()), 2);
        QVERIFY(one.branchKeys[0] != two.branchKeys[0]);
        QVERIFY(one.branchKeys[0] != one.branchKeys[1]);
    }

    // A page that cannot be built shows the crash screen in its navigator;
    // with its values it shows the placeholder with every value it received.
    void placeholderShowsValuesAndMissingValueCrashes()
    {
        Router router(configOf(ruleTable(), QStringLiteral("/p/1/required")));
        auto* view = static_cast<QStackedWidget*>(router.widget());
        QCOMPARE(view->currentWidget()->objectName(), QStringLiteral("crash"));
        router.go(QStringLiteral("/p/1/required?q=<b>x</b>"));
        QWidget* page = view->currentWidget();
        QCOMPARE(page->objectName(), QStringLiteral("placeholder:RPage"));
        auto* q = page->findChild<QLabel*>(QStringLiteral("value:q"));
        QVERIFY(q);
        QCOMPARE(q->text(), QStringLiteral("q: \"<b>x</b>\""));
        QCOMPARE(q->textFormat(), Qt::PlainText);
    }

    // A shell whose frame is not built yet shows a placeholder frame whose
    // buttons switch the branches.
    void placeholderFrameSwitchesBranches()
    {
        std::vector<RouteDef> routes;
        routes.push_back(statefulShell("SomeBoard", {branchOf(plainRoute("/a", "A", "APage")), branchOf(plainRoute("/b", "", "BPage"))}));
        Router router(configOf(std::move(routes), QStringLiteral("/a")));
        auto* view = static_cast<QStackedWidget*>(router.widget());
        auto* frame = view->findChild<QWidget*>(QStringLiteral("placeholder:SomeBoard"));
        QVERIFY(frame);
        const auto buttons = frame->findChildren<QToolButton*>();
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(buttons[0]->text(), QStringLiteral("A"));
        QCOMPARE(buttons[1]->text(), QStringLiteral("/b"));
        QVERIFY(buttons[0]->isChecked());
        buttons[1]->click();
        QCOMPARE(router.currentLocation(), QStringLiteral("/b"));
        QVERIFY(buttons[1]->isChecked());
    }

    // Ids go into locations one encoded segment each and come back unchanged.
    void idsArePercentEncodedPerSegment()
    {
        const QStringList ids{QStringLiteral("a/b"), QStringLiteral("x?y#z%"), QStringLiteral("..")};
        const QString loc = Router::locationWithIds(QStringLiteral("/two/"), ids.mid(0, 2));
        QCOMPARE(loc, QStringLiteral("/two/a%2Fb/x%3Fy%23z%25"));
        std::vector<RouteDef> routes{plainRoute("/two/:a/:b", "Two", "TwoPage", {path("a"), path("b")})};
        Router router(configOf(std::move(routes), QStringLiteral("/two/1/2")));
        const RouteMatch m = router.match(loc);
        QVERIFY(m.ok());
        QCOMPARE(m.pathParameters.value(QStringLiteral("a")), ids[0]);
        QCOMPARE(m.pathParameters.value(QStringLiteral("b")), ids[1]);
        QCOMPARE(router.namedLocation(QStringLiteral("Two"), {{QStringLiteral("a"), ids[0]}, {QStringLiteral("b"), ids[2]}}),
                 QStringLiteral("/two/a%2Fb/.."));
    }

    // Fade from transparent and scale from 0.98, on the ease-in-out curve
    // (0.42, 0, 0.58, 1): symmetric about the middle.
    void transitionCurve()
    {
        const auto start = PageTransition::at(0);
        QCOMPARE(start.opacity, 0.0);
        QCOMPARE(start.scale, 0.98);
        const auto end = PageTransition::at(1);
        QCOMPARE(end.opacity, 1.0);
        QCOMPARE(end.scale, 1.0);
        QVERIFY(qAbs(PageTransition::at(0.5).opacity - 0.5) < 0.01);
        QVERIFY(qAbs(PageTransition::at(0.25).opacity + PageTransition::at(0.75).opacity - 1.0) < 0.01);
        QVERIFY(PageTransition::at(0.1).opacity < 0.1);  // eased in: slower than linear at the start
        QCOMPARE(PageTransition::forwardMs, 400);
        QCOMPARE(PageTransition::reverseMs, 300);
    }

    // Routed pages play the transition unless their row says no transition;
    // a pop plays it backwards on a picture over the page below.
    void transitionPlaysOnRoutedPages()
    {
        PageTransition::setAnimationsEnabled(true);
        Router router(configOf(ruleTable(), QStringLiteral("/p/1")));
        auto* view = static_cast<QStackedWidget*>(router.widget());
        view->resize(300, 200);
        view->show();
        auto pushed = router.push(QStringLiteral("/p/1/fallback"));
        QVERIFY(view->currentWidget()->graphicsEffect());
        QTRY_VERIFY_WITH_TIMEOUT(!view->currentWidget()->graphicsEffect(), 2000);
        router.pop();
        const QString pictureName = QStringLiteral("pageTransitionPicture");
        auto* picture = view->findChild<QLabel*>(pictureName);
        QVERIFY(picture && picture->graphicsEffect());
        QTRY_VERIFY_WITH_TIMEOUT(!view->findChild<QLabel*>(pictureName), 2000);
        auto still = router.push(QStringLiteral("/p/1/still"));
        QVERIFY(!view->currentWidget()->graphicsEffect());
        PageTransition::setAnimationsEnabled(false);
    }
};

QTEST_MAIN(TestRouteRows)
#include "tst_route_rows.moc"
