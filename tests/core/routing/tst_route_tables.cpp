// The role modules' route tables: the whole tree of every role's router, and
// per table the locations that its documentation singles out (what page and
// values a location opens, where it redirects, or that it fails).

#include "core/app/app_router.h"
#include "core/app/role_modules.h"
#include "core/routing/router.h"
#include "core/storage/local_storage_service.h"
#include "routes/role_route_tables.h"
#include "routes/route_classes.h"
#include "support/profile/test_profile.h"
#include "support/routes/page_check.h"

#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <map>

using namespace vantel;

namespace {

const std::vector<std::pair<QString, AuthRole>> kRoles{
    {QStringLiteral("none"), AuthRole::unauthenticated},  {QStringLiteral("user"), AuthRole::user},
    {QStringLiteral("institute"), AuthRole::institute},   {QStringLiteral("society"), AuthRole::society},
    {QStringLiteral("admin"), AuthRole::admin},           {QStringLiteral("events"), AuthRole::eventOrganiser},
    {QStringLiteral("attendee"), AuthRole::eventAttendee},
};

std::unique_ptr<Router> roleRouter(AuthRole role, AppAuthNotifier& notifier, bool storeId = true, state::Scope* scope = nullptr)
{
    test::storeRoleId(role, storeId ? QStringLiteral("stored-id") : QString());
    QCoro::waitFor(RoleModules::load(role));
    notifier.setRole(role);
    return buildAppRouter(&notifier, RoleModules::modulesFor(role), scope);
}

std::unique_ptr<Router> routerOf(std::vector<RouteDef> routes)
{
    RouterConfig c;
    c.routes = std::move(routes);
    c.initialLocation = QStringLiteral("/");
    return std::make_unique<Router>(std::move(c));
}

std::any extraOf(const QString& kind)
{
    if (kind == u"int3")
        return 3;
    if (kind == u"text")
        return QStringLiteral("Exam");
    if (kind == u"AllIncome")
        return AllIncome{};
    if (kind == u"AllBankaccount")
        return AllBankaccount{};
    if (kind == u"BookDetail")
        return BookDetail{};
    if (kind == u"StudentAdmissionFee")
        return StudentAdmissionFee{};
    if (kind == u"sections")
        return std::vector<FormSection>(2);
    if (kind == u"eventPreview")
        return EventFormPreviewExtra{};
    if (kind == u"list")
        return QStringList{QStringLiteral("a"), QStringLiteral("b")};
    if (kind == u"previewArgs")
        return ApplicationFormPreviewArgs{};
    if (kind == u"bedArgs")
        return BedPreferenceArgs{};
    return {};
}

// What a location opens: "Class values", "fail" when the page cannot be
// built, "error" when no route matches, prefixed by "→ target" after a redirect.
QString open(const Router& router, const QString& location, const std::any& extra)
{
    const Router::Resolved r = router.resolve(location, extra);
    if (!r.error.isEmpty())
        return QStringLiteral("error");
    const QString prefix = r.match.uri != location ? QStringLiteral("→ ") + r.match.uri + u' ' : QString();
    const size_t last = r.match.steps.size() - 1;
    const RouteDef* route = r.match.steps[last].route;
    try {
        const QString values = readRouteValues(route->args, r.match.stateFor(last, extra)).describe();
        return prefix + route->pageClass + (values.isEmpty() ? QString() : u' ' + values);
    } catch (const RouteBuildError&) {
        return prefix + QStringLiteral("fail");
    }
}

struct Walked {
    const RouteDef* route;
    QString fullPath;
};

void walk(const std::vector<RouteDef>& routes, const QString& prefix, std::vector<Walked>& out)
{
    for (const RouteDef& r : routes) {
        if (r.kind == RouteDef::Kind::Plain) {
            QString full = prefix;
            for (const QString& seg : r.path.split(u'/', Qt::SkipEmptyParts))
                full += u'/' + seg;
            out.push_back({&r, full.isEmpty() ? QStringLiteral("/") : full});
            walk(r.children, full, out);
        } else if (r.kind == RouteDef::Kind::Shell) {
            out.push_back({&r, prefix});
            walk(r.children, prefix, out);
        } else {
            out.push_back({&r, prefix});
            for (const auto& b : r.branches)
                walk(b, prefix, out);
        }
    }
}

int countRoutes(const std::vector<RouteDef>& routes)
{
    std::vector<Walked> all;
    walk(routes, {}, all);
    int n = 0;
    for (const Walked& w : all)
        n += w.route->kind == RouteDef::Kind::Plain ? 1 : 0;
    return n;
}

// The branch index a location takes through each stateful shell on its way.
QList<int> branchesOf(const Router& router, const QString& location)
{
    QList<int> out;
    for (const MatchStep& s : router.match(location).steps)
        if (s.route->kind == RouteDef::Kind::StatefulShell)
            out << s.branch;
    return out;
}

}  // namespace

class TestRouteTables : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestProfile> m_profile;
    std::map<QString, std::unique_ptr<AppAuthNotifier>> m_notifiers;
    std::map<QString, std::unique_ptr<Router>> m_routers;

    const Router& router(const QString& key)
    {
        auto it = m_routers.find(key);
        if (it != m_routers.end())
            return *it->second;
        // "Class:mode": one route class built with that mode text, alone.
        const QString cls = key.section(u':', 0, 0);
        const QString mode = key.section(u':', 1);
        std::vector<RouteDef> routes;
        if (cls == u"tpo")
            routes.push_back(TpoCellRoutes::route(mode));
        else if (cls == u"feedback")
            routes.push_back(FeedbackRoutes::route(mode));
        else if (cls == u"reports")
            routes.push_back(ReportsRoutes::route(mode));
        else if (cls == u"library")
            routes.push_back(LibraryRoutes::route(mode));
        else if (cls == u"academic")
            routes.push_back(AcademicDepartRoutes::route(mode));
        else if (cls == u"siteinfo")
            routes.push_back(DepartSiteInfoRoutes::route(mode));
        else if (cls == u"website")
            routes.push_back(WebsiteInfoRoutes::route(mode));
        else if (cls == u"guide")
            routes.push_back(GuideRoutes::route(mode));
        else if (cls == u"collection")
            routes.push_back(CollectionFormRoutes::route(mode));
        else
            qFatal("no router %s", qPrintable(key));
        return *(m_routers[key] = routerOf(std::move(routes)));
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_profile = std::make_unique<test::TestProfile>();
        for (const auto& [key, role] : kRoles) {
            m_notifiers[key] = std::make_unique<AppAuthNotifier>();
            m_routers[key] = roleRouter(role, *m_notifiers[key]);
        }
    }

    void cleanupTestCase()
    {
        m_routers.clear();
        m_notifiers.clear();
        m_profile.reset();
    }

    // Whole tree, per role: names unique; every route reachable at its own
    // location (no route shadows another); every named route opens by name
    // at that location; every route carries its module.
    void wholeTreePerRole()
    {
        // The attendee's board holds the member settings, whose "theme" the
        // core's own "/settings/theme" route (first in every router but the
        // member's) answers instead: intended.
        const QSet<QString> knownShadows{QStringLiteral("attendee /settings/theme")};
        for (const auto& [key, role] : kRoles) {
            const Router& r = router(key);
            std::vector<Walked> all;
            walk(r.routes(), {}, all);
            QMap<QString, int> names;
            for (const Walked& w : all) {
                const RouteDef* route = w.route;
                QVERIFY2(!route->module.isEmpty(), qPrintable(key + u' ' + w.fullPath));
                QVERIFY2(!route->pageClass.isEmpty() || route->builder, qPrintable(key + u' ' + w.fullPath));
                if (route->kind != RouteDef::Kind::Plain)
                    continue;
                if (!route->name.isEmpty())
                    ++names[route->name];
                QMap<QString, QString> params;
                QStringList segs;
                for (const QString& seg : w.fullPath.split(u'/', Qt::SkipEmptyParts)) {
                    if (seg.startsWith(u':')) {
                        // A repeated parameter takes one value.
                        if (!params.contains(seg.mid(1)))
                            params.insert(seg.mid(1), QStringLiteral("v %1/?%2").arg(seg.mid(1)).arg(params.size()));
                        segs << Router::encodeSegment(params.value(seg.mid(1)));
                    } else {
                        segs << seg;
                    }
                }
                const QString location = u'/' + segs.join(u'/');
                const RouteMatch m = r.match(location);
                const QString what = key + u' ' + w.fullPath;
                if (knownShadows.contains(what))
                    continue;
                QVERIFY2(m.ok() && m.steps.back().route == route, qPrintable(what + QStringLiteral(" is shadowed")));
                QCOMPARE(m.pathParameters, params);
                if (!route->name.isEmpty() && names.value(route->name) == 1)
                    QCOMPARE(r.namedLocation(route->name, params), location);
            }
            for (auto it = names.begin(); it != names.end(); ++it)
                QVERIFY2(it.value() == 1 || (key == u"attendee" && it.key() == u"ThemeSettings"),
                         qPrintable(key + QStringLiteral(" has the name twice: ") + it.key()));
        }
    }

    // Route counts and shapes the tables' documentation states.
    void tableSizes()
    {
        const QString user = QStringLiteral("User"), junction = QStringLiteral("Junction");
        QCOMPARE(countRoutes({AdmissionRoutes::route(user)}), 29);
        QCOMPARE(int(AdmissionRoutes::route(junction).children.size()), 13);
        QCOMPARE(int(AdmissionModeratorRoutes::routes().size()), 4);
        QCOMPARE(countRoutes(AdmissionModeratorRoutes::routes()), 11);
        QCOMPARE(countRoutes({FinanceRoutes::route(junction)}), 48);
        QCOMPARE(int(FinanceRoutes::route(user).children.size()), 25);
        QCOMPARE(countRoutes({HostelRoutes::route(user)}), 19);
        QCOMPARE(countRoutes({SocietySiteInfoModuleRoutes::route()}), 17);
        QCOMPARE(countRoutes({InventoryModuleRoutes::route()}), 7);
        QCOMPARE(countRoutes({StaffGuideRoutes::route()}), 10);
        QCOMPARE(countRoutes({StaffLibraryRoutes::route()}), 5);
        QCOMPARE(countRoutes({StaffInwardOutwardRoutes::route()}), 6);
        QCOMPARE(countRoutes({StudentSectionRoutes::route()}), 7);
        QCOMPARE(countRoutes(LibraryModeratorRoutes::routes()), 9);
        QCOMPARE(countRoutes(FinanceModeratorRoutes::routes()), 21);
        QCOMPARE(int(FinanceModeratorRoutes::routes().size()), 12);
        QCOMPARE(countRoutes({StudentClassRoutes::route()}), 24);
        QCOMPARE(int(StudentClassRoutes::route().children.size()), 13);
        QCOMPARE(countRoutes(SocietyModeratorRoutes::routes()), 20);
        QCOMPARE(int(SocietyModeratorRoutes::routes().size()), 9);
        QCOMPARE(countRoutes({IqscRoutes::buildRoute()}), 28);
        QCOMPARE(int(IqscRoutes::buildRoute().children.size()), 21);
        QCOMPARE(countRoutes({AcademicDepartRoutes::route(user)}), 15 + 12);
        QCOMPARE(countRoutes({WebsiteInfoRoutes::route(junction)}), 46 + 12);
        QCOMPARE(int(WebsiteInfoRoutes::route(user).children.size()), 9);
        QCOMPARE(countRoutes({CollectionFormRoutes::route(user)}), 4);
        QCOMPARE(countRoutes({ExamManagerRoutes::route(junction)}), 26);
        QCOMPARE(int(ExamManagerRoutes::route(user).children.size()), 10);
        QCOMPARE(int(LmsRoutes::route(user).children.size()), 10);
        QCOMPARE(countRoutes({TpoCellRoutes::route(user)}), 10);
        QCOMPARE(countRoutes({DepartSiteInfoRoutes::route(QStringLiteral("Normal"))}), 12);
        QCOMPARE(int(DepartmentRoutes::route().children.size()), 13);
        QCOMPARE(countRoutes(AdminModuleRoutes().routes()), 13 + 11);
        // The member module shell: the 59 entries, the four profile routes first.
        const RouteDef shell = MemberModuleRoutes::gerShellRoute();
        QCOMPARE(shell.pageClass, QStringLiteral("MemberPage"));
        QStringList firstPaths;
        for (int i = 0; i < 5; ++i)
            firstPaths << shell.children[size_t(i)].path;
        QCOMPARE(firstPaths, (QStringList{QStringLiteral("/staticInfo"), QStringLiteral("/view-all-application"),
                                          QStringLiteral("/studentProfile"), QStringLiteral("/staffProfile/:sId"),
                                          QStringLiteral("/temp-student-mcq-start/:id/:cId/:tId")}));
        // 59 entries: 50 that add one route, and nine lists (finance, admission
        // and library moderators 12 + 4 + 6, certificate and seminar moderators
        // 2 + 2, vendor 1, trust moderators 9, event designations 1 + 3).
        QCOMPARE(int(shell.children.size()), 50 + 12 + 4 + 6 + 2 + 2 + 1 + 9 + 1 + 3);
    }

    // Branches of the boards, with and without the stored role id.
    void boardBranches()
    {
        QCOMPARE(branchesOf(router(QStringLiteral("user")), QStringLiteral("/name5")), QList<int>{10});
        QCOMPARE(branchesOf(router(QStringLiteral("user")), QStringLiteral("/finance/F1")), QList<int>{2});
        QCOMPARE(branchesOf(router(QStringLiteral("user")), QStringLiteral("/notices-notification")), (QList<int>{3, 3}));
        QCOMPARE(branchesOf(router(QStringLiteral("institute")), QStringLiteral("/ins-department-unit")), (QList<int>{1, 0}));
        QCOMPARE(branchesOf(router(QStringLiteral("institute")), QStringLiteral("/ins-exam-manager")), (QList<int>{1, 15}));
        QCOMPARE(branchesOf(router(QStringLiteral("institute")), QStringLiteral("/ins-reports")), (QList<int>{1, 28}));
        QCOMPARE(branchesOf(router(QStringLiteral("society")), QStringLiteral("/anchor-site-info")), (QList<int>{1, 8}));
        QCOMPARE(branchesOf(router(QStringLiteral("admin")), QStringLiteral("/admin-cpc")), QList<int>{9});
        QCOMPARE(branchesOf(router(QStringLiteral("events")), QStringLiteral("/name1323")), QList<int>{13});
        QCOMPARE(branchesOf(router(QStringLiteral("attendee")), QStringLiteral("/logout-event-user")), QList<int>{7});

        // Without a stored id the member, settings and profile branches are
        // missing; so are the organiser's and attendee's id-bound branches,
        // and the institute's website editor.
        struct Case {
            AuthRole role;
            std::shared_ptr<AppModuleRoute> module;
            int branches;
        };
        for (const Case& c : {Case{AuthRole::user, std::make_shared<DashboardModuleRoutes>(), 8},
                              Case{AuthRole::eventOrganiser, std::make_shared<EventsModuleRoutes>(), 7},
                              Case{AuthRole::eventAttendee, std::make_shared<EventUserModuleRoutes>(), 6},
                              Case{AuthRole::institute, std::make_shared<JunctionModuleRoutes>(), 8}}) {
            test::storeRoleId(c.role, QString());
            QCOMPARE(int(c.module->routes().front().branches.size()), c.branches);
        }
        test::storeRoleId(AuthRole::user, QString());
        QCOMPARE(branchesOf(*routerOf(DashboardModuleRoutes().routes()), QStringLiteral("/name5")), QList<int>{7});
        QVERIFY(!routerOf(DashboardModuleRoutes().routes())->match(QStringLiteral("/finance/F1")).ok());
        test::storeRoleId(AuthRole::institute, QString());
        const auto hub = routerOf(JunctionModuleRoutes().routes());
        QVERIFY(hub->match(QStringLiteral("/junction")).ok());
        QVERIFY(!hub->match(QStringLiteral("/junction/website-info")).ok());
        QVERIFY(router(QStringLiteral("institute")).match(QStringLiteral("/junction/website-info")).ok());
        // The department table takes its id from above when an institute is stored.
        test::storeRoleId(AuthRole::institute);
        QCOMPARE(DepartmentRoutes::route().path, QStringLiteral("/department"));
        test::storeRoleId(AuthRole::user);
        QCOMPARE(DepartmentRoutes::route().path, QStringLiteral("/department/:dId"));
    }

    // Every read of a role module builds new lists with new navigator keys.
    void readsAreIndependent()
    {
        test::storeRoleId(AuthRole::user);
        const auto one = DashboardModuleRoutes().routes();
        const auto two = DashboardModuleRoutes().routes();
        QVERIFY(one.front().navigatorKey != two.front().navigatorKey);
        QVERIFY(one.front().branchKeys != two.front().branchKeys);
        QVERIFY(&one.front().branches[0][0] != &two.front().branches[0][0]);
    }

    // Mode texts: an exact, case-sensitive test word per class.
    void modeTexts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("topPath");
        QTest::newRow("tpo User") << "tpo:User" << "/user-tpo-cell/:id";
        QTest::newRow("tpo user") << "tpo:user" << "/ins-tpo-cell";
        QTest::newRow("tpo Junction") << "tpo:Junction" << "/ins-tpo-cell";
        QTest::newRow("feedback Staff") << "feedback:Staff" << "/user-feedback/:id";
        QTest::newRow("feedback Junction") << "feedback:Junction" << "/ins-feedback-unit";
        QTest::newRow("reports Staff") << "reports:Staff" << "/ins-reports";
        QTest::newRow("reports User") << "reports:User" << "/reports";
        QTest::newRow("library user") << "library:user" << "/ins-library-unit";
        QTest::newRow("academic user") << "academic:user" << "/ins-academic-depart/:dId";
        QTest::newRow("guide Staff") << "guide:Staff" << "/guide/:id/:dId";
        QTest::newRow("guide User") << "guide:User" << "/guide/:id/:dId";
        QTest::newRow("guide depart") << "guide:depart" << "/guide/:id/:dId";
        QTest::newRow("guide Depart") << "guide:Depart" << "/depart-guide/:id";
        QTest::newRow("site info siteinfo") << "siteinfo:siteinfo" << "ins-site-info";
        QTest::newRow("site info Normal") << "siteinfo:Normal" << "site-info";
        QTest::newRow("website user") << "website:user" << "/user-update-website-info/:id";
        QTest::newRow("collection User") << "collection:User" << "/ins-collection-form-unit/:id";
        QTest::newRow("collection Junction") << "collection:Junction" << "/ins-collection-form-unit";
    }

    void modeTexts()
    {
        QFETCH(QString, key);
        QFETCH(QString, topPath);
        QCOMPARE(router(key).routes().front().path, topPath);
    }

    // Named routes open at their documented locations; a repeated parameter
    // takes the one value given.
    void namedLocations_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("params");  // k=v,k=v
        QTest::addColumn<QString>("location");
        QTest::newRow("finance repeated fId") << "institute" << "financePendingFeesStatisticsName_JKS" << "fId=F1" << "/ins-finance-unit/ins-fi-admission-pending-fees/F1/ins-fi-pending-fees-statistics/F1";
        QTest::newRow("finance export institute") << "institute" << "financeDataStatusName_User" << "fId=F1" << "/ins-finance-unit/user-f-data-status/F1";
        QTest::newRow("payroll repeated id") << "institute" << "payrollDefaultStuctureName_JKS" << "id=P1" << "/ins-payroll/ins-py-configuration/P1/ins-py-default-stucture/P1";
        QTest::newRow("admission qr institute") << "institute" << "admissionQrCodeName_User" << "aId=A1" << "/ins-admission-unit/user-admission-qr-code/A1";
        QTest::newRow("library all books") << "user" << "LibrarianAllBooks_User" << "lId=L1" << "/librarian/L1/user-l-all-books";
        QTest::newRow("library add book") << "user" << "librarianAddBookName_User" << "lId=L1" << "/librarian/L1/user-l-all-books/user-l-add-book";
        QTest::newRow("library add book institute") << "institute" << "librarianAddBookName_JKS" << "lId=L1" << "/ins-library-unit/ins-all-books/L1/ins-l-add-book";
        QTest::newRow("library staff member") << "user" << "librarianStaffMemberName" << "lId=L1" << "/librarian/L1/user-library-staff-member";
        QTest::newRow("library staff member institute") << "institute" << "librarianStaffMemberName" << "lId=L1" << "/ins-library-unit/user-library-staff-member/L1";
        QTest::newRow("subject catalogue") << "user" << "subjectCatlog_User" << "subId=S1,cId=C1" << "/subject/S1/user-catlog/C1";
        QTest::newRow("subject evaluation") << "user" << "SubjectEvaluation_User" << "subId=S1,cId=C1" << "/subject/S1/user-evaluation/C1";
        QTest::newRow("subject select test set") << "user" << "SubjectMcqSelectTestSet_User" << "subId=S1,cId=C1" << "/subject/S1/user-mcq/C1/user-mcq-add/user-mcq-make-test-set/user-mcq-select-test-set";
        QTest::newRow("subject catalogue institute") << "institute" << "subjectCatlog_JKS" << "dId=D1,cId=C1,subId=S1" << "/ins-department-unit/department-view/D1/ins-class/C1/ins-subject/S1/ins-catlog";
        QTest::newRow("class catalogue") << "user" << "catlog_User" << "cId=C1" << "/class/C1/user-catlog";
        QTest::newRow("class subject catalogue") << "user" << "subCatlog_User" << "cId=C1,subId=S1" << "/class/C1/user-subject/S1/user-catlog";
        QTest::newRow("class teaching plan") << "user" << "subAcademicTeachPlan_User" << "cId=C1,subId=S1" << "/class/C1/user-subject/S1/user-academic/user-academicteach";
        QTest::newRow("class catalogue institute") << "institute" << "catlog_JKS" << "dId=D1,cId=C1" << "/ins-department-unit/department-view/D1/ins-class/C1/ins-catlog";
        QTest::newRow("class export institute") << "institute" << "classDataExportName_User" << "dId=D1,cId=C1" << "/ins-department-unit/department-view/D1/ins-class/C1/user-class-data-export";
        QTest::newRow("curriculum member names on the institute board") << "institute" << "carriSubMasterName_User" << "dId=D1" << "/ins-department-unit/department-view/D1/department/user-carriculam-depart/user-carriculam-sub-master";
        QTest::newRow("curriculum unit") << "institute" << "carriculamSubMasterName_JKS" << "dId=D1" << "/ins-carriculam-unit/ins-carriculam-depart/D1/ins-carriculam-sub-master";
        QTest::newRow("department sub master") << "user" << "carriSubMasterName_User" << "dId=D1" << "/department/D1/user-carriculam-depart/user-carriculam-sub-master";
        QTest::newRow("department guide") << "user" << "departMentorIntershipName" << "dId=D1,id=G1,sId=S1" << "/department/D1/d-staff-guide/depart-guide/G1/depart-mentor-intership/S1";
        QTest::newRow("exam subject member") << "user" << "examManagerExamSubjectName" << "id=E1" << "/user-exam-manager/E1/em-exam/em-exam-depart/em-exam-class/em-exam-subject";
        QTest::newRow("exam subject institute") << "institute" << "examManagerExamSubjectName" << "id=E1" << "/ins-exam-manager/em-exam/E1/em-exam-depart/em-exam-class/em-exam-subject";
        QTest::newRow("vendor detail") << "user" << "soieyModeoruoaioDtlNme" << "modId=M1,id=T1" << "/u-society-vendor-quotation/M1/T1/secretary-vendor-category/secretary-all-vendor/secretary-vendor-detail";
        QTest::newRow("iqac in the committee unit") << "institute" << "iqscName" << "id=Q1" << "/ins-commitee-unit/iqsc/Q1";
        QTest::newRow("website site info") << "user" << "wDSiteInfoName_User" << "id=W1,dId=D1" << "/user-update-website-info/W1/user-w-all-depart/user-w-site-info/D1";
        QTest::newRow("framed staff of the organiser") << "events" << "staffProfileName_JKS" << "sId=S1" << "/ins-staff-unit/staff-profile/S1";
    }

    void namedLocations()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(QString, params);
        QFETCH(QString, location);
        QMap<QString, QString> p;
        for (const QString& kv : params.split(u',', Qt::SkipEmptyParts))
            p.insert(kv.section(u'=', 0, 0), kv.section(u'=', 1));
        QCOMPARE(router(key).namedLocation(name, p), location);
        QCOMPARE(router(key).match(location).steps.back().route->name, name);
    }

    // Location → page and values, failure or redirect, per table.
    void locations_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("opens");
        auto row = [](const char* tag, const char* key, const char* location, const char* extra, const char* opens) {
            QTest::newRow(tag) << QString::fromUtf8(key) << QString::fromUtf8(location) << QString::fromUtf8(extra) << QString::fromUtf8(opens);
        };
        // Conventions: the extra-object redirect, a child written with "/".
        row("redirect to parent", "society", "/anchor-vendor/add-vendors", "", "→ /anchor-vendor AnchorVendor");
        row("redirect keeps query", "society", "/anchor-vendor/add-vendors?x=1", "", "→ /anchor-vendor?x=1 AnchorVendor");
        row("redirect passes any extra", "society", "/anchor-vendor/add-vendors", "list", "AddInventoryVendors categories=[a, b]");
        row("extra of another type fails", "society", "/anchor-vendor/add-vendors", "int3", "fail");
        row("child with leading slash", "user", "/finance/F1/user-finance-allStudents/user-finance-student-profile?sId=S1", "", R"(StudentProfilePage sId="S1"; viewAs=financeAllStudent; dialog=false)");
        // Platform administrator.
        row("admin home", "admin", "/admin", "", "AdminMonetotingPage");
        row("admin institute profile", "admin", "/admin-institute/admin-ins-profile/I1", "", R"(MyOwnInsProfilePage insId="I1")");
        row("admin settlement empty", "admin", "/admin-payments/admin-ins-settlement", "", R"(AdminSettelementPage insId=""; insName="")");
        row("admin settlement", "admin", "/admin-payments/admin-ins-settlement?insId=I&insName=N", "", R"(AdminSettelementPage insId="I"; insName="N")");
        row("admin admission moderator", "admin", "/admin-institute/admission-mod-ongoing/M1/A1", "", R"(AdmissionOnGoingPage aId="A1"; id="M1")");
        row("admin user profile", "admin", "/admin-user/admin-user-profile/U1", "", R"(MyProfilePage userId="U1")");
        // Admission.
        row("admission member", "user", "/admission/A1", "", R"(AdmissionPage aId="A1")");
        row("admission flow", "user", "/admission/A1/user-ad-on-going/user-ad-application-flow?appId=P1", "", R"(AdmissionApplicationFlowPage aId="A1"; appId="P1"; firstTab=none)");
        row("admission flow tab", "user", "/admission/A1/user-ad-on-going/user-ad-application-flow?appId=P1", "int3", R"(AdmissionApplicationFlowPage aId="A1"; appId="P1"; firstTab=3)");
        row("admission flow text extra", "user", "/admission/A1/user-ad-on-going/user-ad-application-flow?appId=P1", "text", "fail");
        row("admission institute", "institute", "/ins-admission-unit", "", "AdmissionUnitPage");
        row("admission institute flow", "institute", "/ins-admission-unit/ins-ad-on-going/A1/ins-ad-application-flow?appId=P1", "", R"(AdmissionApplicationFlowPage aId="A1"; appId="P1"; firstTab=none)");
        row("admission institute pay pending", "institute", "/ins-admission-unit/ins-ad-on-going/A1/ins-ad-application-flow/user-ad-application-pay-pending?appId=P1", "", R"(ApplicationPayPendingPage appId="P1")");
        row("admission completed needs insId", "user", "/admission/A1/user-ad-completed-application", "", "fail");
        row("admission completed", "user", "/admission/A1/user-ad-completed-application?insId=I", "", R"(AdmissionCompletedApplicationPage aId="A1")");
        row("admission moderator", "user", "/admission-mod-ongoing/M1/A1", "", R"(AdmissionOnGoingPage aId="A1"; id="M1")");
        row("admission moderator export", "user", "/admission-mod-data-export/M1/A1", "", R"(AdmissionDataExportPage aId="A1")");
        row("admission moderator student", "user", "/admission-mod-combined/M1/A1/admission-mod-combined-student?sId=S1", "", R"(StudentProfilePage sId="S1"; viewAs=admissionFees; dialog=false; flow=none)");
        row("admission moderator student needs sId", "user", "/admission-mod-combined/M1/A1/admission-mod-combined-student", "", "fail");
        // Finance.
        row("finance member", "user", "/finance/F1/user-fi-deposit", "", R"(FinanceDepositePage fId="F1")");
        row("finance institute", "institute", "/ins-finance-unit", "", "FinanceUnitPage");
        row("finance institute deposit", "institute", "/ins-finance-unit/ins-fi-deposit/F1", "", R"(FinanceDepositePage fId="F1")");
        row("finance add bank", "user", "/finance/F1/user-fi-get-all-banks/user-fi-add-bank?insId=I", "", R"(AddFinanceBankPage fId="F1"; insId="I"; account=none)");
        row("finance edit bank", "user", "/finance/F1/user-fi-get-all-banks/user-fi-add-bank?insId=I", "AllBankaccount", R"(AddFinanceBankPage fId="F1"; insId="I"; account=AllBankaccount)");
        row("finance income needs record", "user", "/finance/F1/user-fi-income/user-fi-income-detail", "", "fail");
        row("finance income", "user", "/finance/F1/user-fi-income/user-fi-income-detail", "AllIncome", "IncomeDetailPage income=AllIncome");
        row("finance scholarship viewer", "user", "/finance/F1/user-fi-shollership/user-fi-shollership-student-profile?sId=S&viewAs=classTeacher", "", R"(StudentProfilePage sId="S"; viewAs=classTeacher; dialog=false)");
        row("finance scholarship viewer case", "user", "/finance/F1/user-fi-shollership/user-fi-shollership-student-profile?sId=S&viewAs=Student", "", R"(StudentProfilePage sId="S"; viewAs=institute; dialog=false)");
        row("finance export institute", "institute", "/ins-finance-unit/user-f-data-status/F1", "", R"(ExcelProccessDataExportPage unitId="F1"; kind="Finance")");
        row("finance fixed fee head", "user", "/finance/F1/user-fi-depart-all-batch/user-fi-depart-all-class/user-fi-fixed-fee-head?insId=I&dId=D&dName=DN&batchId=B&batchName=BN&cId=C&cName=CN&flow=X", "", R"(FinanceFixedFeeHeadPage dName="DN"; batchId="B"; batchName="BN"; cId="C"; cName="CN")");
        row("finance fixed fee head needs flow", "user", "/finance/F1/user-fi-depart-all-batch/user-fi-depart-all-class/user-fi-fixed-fee-head?insId=I&dId=D&dName=DN&batchId=B&batchName=BN&cId=C&cName=CN", "", "fail");
        // Hostel.
        row("hostel member", "user", "/user-hostel/h1/user-h-staff", "", R"(HostelStaffPage hostelId="h1")");
        row("hostel institute", "institute", "/ins-hostel-unit", "", "HostelUnitPage");
        row("hostel institute staff", "institute", "/ins-hostel-unit/ins-h-staff/h1", "", R"(HostelStaffPage hostelId="h1")");
        row("hostel announcements", "user", "/user-hostel/h1/user-h-annoucement", "", R"(HostelAnoucementPage hostelId="h1"; oneUnit=false)");
        row("hostel unit announcements", "user", "/user-hostel/h1/user-h-units/user-h-one-unit/user-h-one-unit-annoucement", "", R"(HostelAnoucementPage hostelId="h1"; oneUnit=true)");
        row("hostel room", "user", "/user-hostel/h1/user-h-units/user-h-one-unit/user-h-one-unit-room?uId=u&rId=r", "", R"(HostelUniOneRoomPage rId="r"; uId="u")");
        row("hostel room needs rId", "user", "/user-hostel/h1/user-h-units/user-h-one-unit/user-h-one-unit-room?uId=u", "", "fail");
        row("hostel export", "institute", "/ins-hostel-unit/ins-h-data-export/h1", "", R"(ExcelProccessDataExportPage unitId="h1"; kind="Hostel")");
        row("hostel form setting institute", "institute", "/ins-hostel-unit/ins-h-ongoing/h1/ins-h-form-setting?formId=F&appId=A&appName=N", "", R"(ApplicationFormSettingPage formId="F"; appId="A"; appName="N")");
        row("hostel warden", "user", "/user-h-warden/U1", "", R"(WardenUnitPage uId="U1"; hostelId="")");
        row("hostel warden residents", "user", "/user-h-warden/U1/user-h-warden-hostelites?hId=H", "", R"(OneRoomTotalHostelitesPage hostelId="H"; uId="U1")");
        // Trust.
        row("trust panel", "society", "/society", "", "SocietyPanelPage");
        row("trust activity", "society", "/society-activity", "", "SocietyNotiActivityTab");
        row("trust staff profile", "society", "/anchor-ins-staff/society-ins-staff-profile/abc", "", R"(StaffProfilePage sId="abc"; viewAs=societyStaff)");
        row("institute staff profile", "society", "/anchor-ins-staff/anchor-ins-staff-profile/abc", "", R"(StaffProfilePage sId="abc"; viewAs=institute)");
        row("requisitions", "society", "/anchor-inventory-supply-chain/cpc-request-page/7/requisitions-detail?insId=I&insName=IN&mcId=M&mName=MN&flow=F&status=S&myYear=Y", "", R"(InventoryRequisitionsPage insId="I"; insName="IN"; id="7"; mcId="M"; mName="MN"; flow="F"; status="S")");
        row("requisitions need myYear", "society", "/anchor-inventory-supply-chain/cpc-request-page/7/requisitions-detail?insId=I&insName=IN&mcId=M&mName=MN&flow=F&status=S", "", "fail");
        row("store master detail", "society", "/anchor-store-master/store-master-detail/x?catId=y", "", R"(InventoryCategoryDetailPage catId="y")");
        row("trust website home", "society", "/anchor-site-info/society-site-home/s1", "", R"(SocietySiteInfoHomePage siteId="s1")");
        row("trust gallery view", "society", "/anchor-site-info/society-site-cate-image/s1/society-site-image?cId=c&cName=N", "", R"(SocietySiteInfoImageGallaryViewPage cId="c"; cName="N")");
        row("trust sub-tab", "society", "/anchor-site-info/site-info-dynamic/site-info-subdyanmic?subId=1&subName=2&subParentKey=3", "", R"(SocietySiteInfoDyanmicSubPage tabId="1"; tabName="2"; parentKey="3")");
        // Sign-in and the member home shell.
        row("event sign-in", "none", "/event-login?insId=abc", "", R"(EventLoginPage insId="abc")");
        row("event sign-in empty", "none", "/event-login", "", R"(EventLoginPage insId="")");
        row("dashboard", "user", "/dashboard", "", "DashboardPannelPage");
        row("tutorial category", "user", "/tutorial/t-category?sName=A&sId=1", "", R"(TutorialCategoryPage sId="1"; sName="A")");
        row("tutorial", "user", "/tutorial/t-category/main-tutorial?sName=A&sId=1&cId=C&cName=N", "", R"(MainTutorialPage sName="A"; cName="N"; cId="C")");
        row("tutorial needs cName", "user", "/tutorial/t-category/main-tutorial?sName=A&sId=1&cId=C", "", "fail");
        row("notice without id", "user", "/notices-notification/notices-detail", "", R"(DetailNoticePage aId="")");
        row("test start", "user", "/temp-student-mcq-start/1/2/3", "", R"(SClassMCQStartPage tId="3")");
        // Member events.
        row("event designation", "user", "/user-all-events/d1", "", R"(AllEventDesigantionPage id="d1")");
        row("event detail member", "user", "/user-all-events/d1/user-all-events-details/e1", "", R"(EventDetailViewPage evId="e1"; designationId="d1")");
        row("event tabs organiser", "events", "/all-events", "", "EventSectionTabs");
        row("event detail organiser", "events", "/all-events/all-events-details/e1", "", R"(EventDetailViewPage evId="e1")");
        row("event form member", "user", "/user-all-events/d1/user-all-events-details/e1/user-event-form", "", R"(EventUserFormPage userId=""; evId="e1"; designationId="d1")");
        row("event form organiser", "events", "/all-events/all-events-details/e1/event-form", "", R"(EventUserFormPage userId=""; evId="e1")");
        row("event preview without extra", "events", "/all-events/all-events-details/e1/event-form/event-form-preview?insId=I&evId=e1&uId=U", "", R"(→ /all-events/all-events-details/e1/event-form?insId=I&evId=e1&uId=U EventUserFormPage userId=""; evId="e1")");
        row("event preview", "events", "/all-events/all-events-details/e1/event-form/event-form-preview?insId=I&evId=e1&uId=U", "eventPreview", R"(EventUserFormPreviewPage evId="e1"; insId="I"; uId="U"; newForm=0 × FormSection; userData=boost::json::object)");
        row("event preview wrong extra", "events", "/all-events/all-events-details/e1/event-form/event-form-preview?insId=I&evId=e1&uId=U", "list", "fail");
        row("attendance manager", "user", "/attendance-manager/x", "", "AttendanceManagerModerator");
        // Subject master, collection forms, certificates.
        row("subject master detail", "user", "/subject-master/m1/subject-master-academic-teaching/subject-master-class-master/subject-master-academic-master-teaching", "", R"(UniversalSubMasterDetailPage subMId="m1"; cMId="")");
        row("subject master student", "user", "/subject-master/m1/subject-master-catlog/subject-master-student-profile?sId=s1", "", R"(StudentProfilePage sId="s1"; viewAs=classTeacher; dialog=false)");
        row("certificate form view only TRUE", "user", "/student-certificate/S1/create-student-certificate/student-certificate-form?viewOnly=TRUE&parceOriginal=P", "", R"(StudentCertificateDyanmicFormPage sId="S1"; id=none; certType=""; viewOnly=false; parceOriginal="P")");
        row("certificate form view only", "user", "/student-certificate/S1/create-student-certificate/student-certificate-form?viewOnly=true&parceOriginal=P&id=R&certType=T", "", R"(StudentCertificateDyanmicFormPage sId="S1"; id="R"; certType="T"; viewOnly=true; parceOriginal="P")");
        row("certificate form needs parceOriginal", "user", "/student-certificate/S1/create-student-certificate/student-certificate-form", "", "fail");
        row("collection preview without extra", "user", "/student-collection-form/S1/student-collection-fill-form/student-collection-preview-form?appId=A", "", R"(→ /student-collection-form/S1/student-collection-fill-form?appId=A StudentCollectionFillFormPage sId="S1"; appId="A")");
        row("collection preview", "user", "/student-collection-form/S1/student-collection-fill-form/student-collection-preview-form", "sections", R"(PreviewStudentCollectionFormPage appId=""; sId="S1"; insId=""; sections=2 × FormSection)");
        // Procurement.
        row("store master tab", "user", "/u-society-master-tab/M1/T1", "", R"(UserSocietyMastetTabPage id="T1"; modId="M1")");
        row("store master detail needs iSId", "user", "/u-society-master-tab/M1/T1/u-society-master-detail?catId=C1", "", "fail");
        row("store master detail member", "user", "/u-society-master-tab/M1/T1/u-society-master-detail?catId=C1&iSId=I", "", R"(InventoryCategoryDetailPage catId="C1")");
        row("requisition detail member", "user", "/user-requisition/M1/T1/u-inv-req/u-inv-req-detail?insId=I&insName=IN&mcId=M&flow=F&mName=MN&status=S&myYear=Y", "", R"(InventoryRequisitionsPage insId="I"; insName="IN"; id="T1"; mcId="M"; mName="MN"; flow="F"; status="S")");
        row("vendor purchase orders need mCId", "user", "/u-society-payment/M1/T1/u-society-payment-vendor-po?vId=V&vName=N&flow=F&mcId=X", "", "fail");
        row("principal authority", "user", "/u-society-principal-authority/X", "", "UserSocietyPrincipleAuthorityPage");
        row("vendor orders", "user", "/user-vendor/vendor-po-list?insId=I1&insName=North", "", R"(VendorPOPage insId="I1"; insName="North")");
        row("vendor orders need insName", "user", "/user-vendor/vendor-po-list?insId=I1", "", "fail");
        // Staff office.
        row("mentor meetings", "user", "/staff-guide/S1/gs-mi-meeting?gId=G1", "", R"(GuideMeetingPage gId="G1"; meetingKind=true; framed=false)");
        row("guide meetings", "user", "/staff-guide/S1/guide-meetings?gId=G1", "", R"(GuideMeetingPage gId="G1"; meetingKind=false; framed=false)");
        row("mentee export", "user", "/staff-guide/S1/gs-mi-export?gId=G1", "", R"(ExcelProccessDataExportPage unitId="G1"; kind="Guide")");
        row("mentee export needs gId", "user", "/staff-guide/S1/gs-mi-export", "", "fail");
        row("assessment detail needs eId", "user", "/staff-guide/S1/gs-ps-project-assesment/gs-ps-pa-detail?gId=G&iETId=T&iEName=N", "", "fail");
        row("staff book detail", "user", "/staff-library/S1/L1/staff-library-all-books/staff-book-details?bookId=B1", "", R"(LibraryBookDetailPage bookId="B1")");
        row("sent requests", "user", "/inward-outward/S1/I1/ward-send-request", "", R"(WardSendRequestPage id="S1")");
        row("activity needs name", "user", "/staff-activity-proj/S1/I1/ac-detail/A1", "", "fail");
        row("activity", "user", "/staff-activity-proj/S1/I1/ac-detail/A1?name=Sports", "", R"(StaffActivityDetailPage id="S1"; aId="A1"; name="Sports")");
        // Academic administration and clearances.
        row("clearance scholarship", "user", "/principal-clearance/P1/principal-clearance-student-profile?sId=S1&flow=scholarship_clearance", "", R"(StudentProfilePage sId="S1"; viewAs=admissionFees; dialog=false)");
        row("clearance other flow", "user", "/principal-clearance/P1/principal-clearance-student-profile?sId=S1&flow=principal_clearance", "", R"(StudentProfilePage sId="S1"; viewAs=otherStaff; dialog=false)");
        row("clearance no flow", "user", "/principal-clearance/P1/principal-clearance-student-profile?sId=S1", "", R"(StudentProfilePage sId="S1"; viewAs=otherStaff; dialog=false)");
        row("hostel clearance", "user", "/hostel-clearance/P2", "", R"(InsClearencePage kind="hostel_clearance")");
        row("student section export", "user", "/student-section/M1/I1/StudentSecDataExportName", "", R"(StudentSecDataExportPage insId="I1")");
        row("student section class", "user", "/student-section/M1/I1/department/depart-detail/D1/class-detail/C1", "", R"(StudentSecClassDetailPage id="M1"; cId="C1"; insId="I1")");
        row("student section profile", "user", "/student-section/M1/I1/all-students/sec-students-profile?sId=S1", "", R"(StudentProfilePage sId="S1"; viewAs=studentSection; dialog=false)");
        row("class timetable needs cId", "user", "/academic-administrator/M1/D1/acd-time-table", "", "fail");
        // Library and finance moderators.
        row("moderator scholarship default", "user", "/fmod-shollership/M1/F1/shollership-student-profile?sId=S1", "", R"(StudentProfilePage sId="S1"; viewAs=institute; dialog=false)");
        row("moderator scholarship unknown", "user", "/fmod-shollership/M1/F1/shollership-student-profile?sId=S1&viewAs=otherStaff", "", R"(StudentProfilePage sId="S1"; viewAs=institute; dialog=false)");
        row("moderator scholarship all students", "user", "/fmod-shollership/M1/F1/shollership-student-profile?sId=S1&viewAs=financeAllStudent", "", R"(StudentProfilePage sId="S1"; viewAs=financeAllStudent; dialog=false)");
        row("moderator add book", "user", "/library-mod-all-books/M1/L1/library-mod-add", "", R"(LibraryAddBookPage lId="L1"; book=none)");
        row("moderator edit book", "user", "/library-mod-all-books/M1/L1/library-mod-add", "BookDetail", R"(LibraryAddBookPage lId="L1"; book=BookDetail)");
        row("moderator raise fine", "user", "/library-mod-fines/M1/L1/library-mod-fines-raise?fId=F1", "", R"(NewMisReceiptPage fId="F1"; feeId=""; flow="Normal Other Fees")");
        row("moderator bank needs flow", "user", "/fmod-bank/M1/F1/fmod-bank-detail?insId=I&bId=B", "", "fail");
        row("moderator clearance", "user", "/fmod-clearance/M1/F1", "", R"(InsClearencePage kind="account_clearance")");
        // Student class.
        row("student class", "user", "/student-class/S1/C1", "", R"(StudentClassPage cId="C1"; id="S1")");
        row("student fees", "user", "/student-class/S1/C1/student-class-fees-data", "", R"(SClassFeesDataPage id="S1")");
        row("student e-resources", "user", "/student-class/S1/C1/student-class-e-resources", "", R"(StudentClassEResourcesPage id="S1"; cId="C1"; cMId="")");
        row("student e-resource subject", "user", "/student-class/S1/C1/student-class-e-resources/student-class-e-resources-subject", "", R"(StudentClassEResourceSubjectPage subMId=""; subName="")");
        row("student in-out needs lId", "user", "/student-class/S1/C1/student-class-library/student-library-in-out-history", "", "fail");
        row("student in-out", "user", "/student-class/S1/C1/student-class-library/student-library-in-out-history?lId=L1", "", R"(LibararyStudentInOutPage id="S1")");
        row("student calendar", "user", "/student-class/S1/C1/student-class-academic-calendar?x=1", "", R"(AcademicCalendarPage viewer="Student")");
        // Member profiles.
        row("own staff profile", "user", "/staffProfile/S1?viewAs=myProfile", "", R"(StaffProfilePage sId="S1"; viewAs=myProfile)");
        row("staff profile case", "user", "/staffProfile/S1?viewAs=MyProfile", "", R"(StaffProfilePage sId="S1"; viewAs=otherStaff)");
        row("student profile", "user", "/studentProfile?sId=S2&viewAs=classTeacher", "", R"(StudentProfilePage sId="S2"; viewAs=classTeacher; dialog=false)");
        row("student profile needs sId", "user", "/studentProfile", "", "fail");
        row("quick collection", "user", "/studentProfile/feesCardQuickCollect?sId=S&cardId=C&type=T", "StudentAdmissionFee", R"(FeesCardQuickCollectPage sId="S"; cardId="C"; type="T"; feeCard=StudentAdmissionFee)");
        row("quick collection without card", "user", "/studentProfile/feesCardQuickCollect?sId=S&cardId=C&type=T", "", R"(→ /studentProfile?sId=S&cardId=C&type=T StudentProfilePage sId="S"; viewAs=institute; dialog=false)");
        row("application status", "user", "/view-all-application/view-filled-detail/A1?cbName=B", "", R"(DetailApplicationStatusPage aId="A1"; cbName="B")");
        // Placement, seminars, payroll, authorities.
        row("placement member", "user", "/user-tpo-cell/T1/user-tpo-site-info", "", R"(TpoSiteInfoPage id="T1")");
        row("placement institute", "institute", "/ins-tpo-cell/ins-tpo-site-info/T1", "", R"(TpoSiteInfoPage id="T1")");
        row("recruiter role needs rName", "user", "/user-tpo-cell/T1/user-tpo-recruiter-profile/user-tpo-recruiter-role?rId=R1", "", "fail");
        row("registered students", "user", "/user-tpo-cell/T1/user-tpo-uni-batch/user-tpo-register-student?uBId=U1", "", R"(TpoRegisterStudentPage id="T1"; uBId="U1")");
        row("event moderator", "user", "/event-moderator/M1/E1", "", R"(EventSeminarEvent unitId="E1"; moderator=true)");
        row("event moderator detail", "user", "/event-moderator/M1/E1/ev-mod-detail?eId=X1&eName=N1", "", R"(EventDetailPage eId="X1"; eName="N1")");
        row("unit seminars", "user", "/user-evenet-seminar/E1/user-evenet-seminar-sem", "", R"(EventSeminarSeminar unitId="E1"; moderator=false)");
        row("payroll staff", "user", "/user-payroll/P1/user-py-all-staff", "", "PayrollAllStaff");
        row("custom authority", "user", "/custom-authority/C1", "", R"(CustomAuthorityDesignation id="C1")");
        // Research, guides, store, grievances, certificate moderators.
        row("guide", "user", "/guide/G1/D1", "", R"(GuidePage id="G1"; dId="D1"; department=false)");
        row("guide mentoring", "user", "/guide/G1/D1/mentor-intership/S1", "", R"(MentorIntershipPage id="G1"; dId="D1"; sId="S1")");
        row("department guide", "user", "/department/D1/d-staff-guide/depart-guide/G1", "", R"(GuidePage id="G1"; dId="D1"; department=true)");
        row("agreement", "user", "/rnd/R1/rnd-mou/rnd-mou-detail?hId=H1&name=N1", "", R"(MouDetailPage id="R1"; hId="H1"; name="N1")");
        row("project needs name", "user", "/rnd/R1/rnd-project/rnd-project-detail?hId=H1", "", "fail");
        row("store goods", "user", "/store/S1/user--store-master-goods", "", R"(StoreMasterGoodsPage cId=""; cName="")");
        row("store unit class", "user", "/store/S1/unit/unit-class?dUId=U1&dName=N1", "", R"(StoreUnitDepartClassPage id="S1"; dUId="U1"; dName="N1")");
        row("store institute", "institute", "/ins-store", "", "StoreUnitMember");
        row("store stock goods institute", "institute", "/ins-store/ins--store-stocks/S1/ins--store-stocks-goods?cId=C1", "", R"(StoreStockGoodsPage cId="C1"; cName="")");
        row("grievance moderator", "user", "/user-view-mode-grievance/T1/M1", "", R"(ViewModeratorRequestPage id="M1"; typeId="T1")");
        row("dynamic leaving", "user", "/one-certi-issued-tab/C1/M1/one-certi-issued-dynamic-leaving?type=T1&dataParsingFlow=A&dataDuplicateFlow=B", "", R"(DynamicLeavingFormPage type="T1"; flow="Other"; dataParsingFlow="A"; dataDuplicateFlow="B"; cardId=none; studentId=none; tcNumber=none; certificateId=none)");
        row("dynamic leaving needs duplicate flow", "user", "/one-certi-issued-tab/C1/M1/one-certi-issued-dynamic-leaving?type=T1&dataParsingFlow=A", "", "fail");
        row("assign other certificate", "user", "/one-certi-other-certificate/C1/M1/one-assign-other-certi?certiType=X&isExist=true", "", R"(AssignOtherCertificatePage certiType="X"; isExist="true"; cardId=none; studentId=none)");
        // Quality-assurance cell.
        row("iqac best practice", "user", "/iqsc/Q1/iqsc-naac-best-practice", "", R"(IqacNaacPolicyPage id="Q1"; body="IQAC"; kind="IQAC_BP")");
        row("iqac perspective", "user", "/iqsc/Q1/iqsc-naac-ins-perspective", "", R"(IqacNaacPolicyPage id="Q1"; body="NAAC"; kind="NAAC_IIP")");
        row("iqac second level", "user", "/iqsc/Q1/iqsc-siteinfo-first/D1/T1/iqsc-siteinfo-second/F1", "", R"(IqacSecondLevelPage id="Q1"; detailId="D1"; firstId="F1"; type="T1")");
        row("iqac sixth level", "user", "/iqsc/Q1/iqsc-siteinfo-first/D1/T1/iqsc-siteinfo-second/F1/iqsc-siteinfo-third/F2/iqsc-siteinfo-forth/F3/iqsc-siteinfo-fifth/F4/iqsc-siteinfo-sixth/F5", "", R"(IqacSixthLevelPage detailId="D1"; firstId="F1"; secondId="F2"; thirdId="F3"; fourthId="F4"; fifthId="F5"; type="T1")");
        row("iqac report needs type", "user", "/iqsc/Q1/iqsc-naac-report-of-audit/report-tab", "", "fail");
        row("iqac in the committee unit", "institute", "/ins-commitee-unit/iqsc/Q1", "", R"(IQACDesigntation id="Q1")");
        // Feedback, analytics, leave.
        row("feedback detail institute", "institute", "/ins-feedback-unit/ins-feedback-detail?fbId=F", "", R"(FeedbackDetailPage fbId="F"; id=none)");
        row("feedback detail needs fbId", "institute", "/ins-feedback-unit/ins-feedback-detail", "", "fail");
        row("feedback detail member", "user", "/user-feedback/U1/user-feedback-detail?fbId=F", "", R"(FeedbackDetailPage fbId="F"; id="U1")");
        row("analytics flow", "user", "/analatics/admission-analatics/user-analatics-application/A1?appId=P1", "", R"(AdmissionApplicationFlowPage aId="A1"; appId="P1"; firstTab=none)");
        row("analytics student", "user", "/analatics/admission-analatics/user-analatics-application/A1/user-analatics-app-student?sId=S1&flow=X", "", R"(StudentProfilePage sId="S1"; viewAs=analatics; dialog=false; flow="X")");
        row("leave overview", "user", "/user-lms/L1/user-all-staff/I1/user-staff-overview?sId=S1", "", R"(LmsStaffLeaveOverviewPage sId="S1")");
        row("leave overview is below all staff", "user", "/user-lms/L1/user-staff-overview", "", "error");
        row("leave export institute", "institute", "/ins-lms/user-data-export/L1", "", R"(ExcelProccessDataExportPage unitId="L1"; kind="LMS")");
        row("leave review", "user", "/leave-review-authoriy/X1", "", R"(LeaveAuthorityMember id="X1"; section="Review_Section")");
        row("leave sanction", "user", "/leave-sanction-authority/X1", "", R"(LeaveAuthorityMember id="X1"; section="Sanction_Section")");
        row("leave recommendation", "user", "/leave-recommendation-authoriy/X1", "", R"(LeaveAuthorityMember id="X1"; section="Recommend_Section")");
        row("doctoral department", "user", "/user-phd-department/D1", "", R"(PhdDepartDetail dId="D1")");
        // Academic department.
        row("academic department", "user", "/user-academic-depart/D1", "", R"(AcademicDepartMember dId="D1")");
        row("academic department institute", "institute", "/ins-academic-department-unit/ins-academic-depart/D1", "", R"(AcademicDepartMember dId="D1")");
        row("academic class", "user", "/user-academic-depart/D1/user-class/I1/user-class-detail?cId=C1&cName=FY", "", R"(AcademicClassDetailPage cId="C1"; insId="I1"; cName="FY"; dId="D1")");
        row("academic subject", "user", "/user-academic-depart/D1/user-class/I1/user-class-detail/user-subject?cId=C1&cName=FY&subId=B&sName=N", "", R"(AcademicSubjectDetailPage cId="C1"; subId="B"; sName="N"; dId="D1"; cName="FY")");
        row("academic flow tab", "user", "/user-academic-depart/D1/user-ad-ongoing/user-ad-application-flow?appId=A1", "int3", R"(AcademicDepartApplicationFlowPage dId="D1"; appId="A1"; firstTab=3)");
        row("academic student flow", "user", "/user-academic-depart/D1/user-ad-ongoing/user-ad-application-flow/user-ad-application-student?sId=S1&flow=Confirm", "", R"(StudentProfilePage sId="S1"; viewAs=admissionFees; dialog=false; flow="Confirm")");
        row("academic staff profile", "user", "/user-academic-depart/D1/user-adcademic-staff-profile?sId=T1", "", R"(StaffProfilePage sId="T1"; viewAs=otherStaff)");
        row("academic site info", "user", "/user-academic-depart/D1/user-site-info", "", R"(DepartSiteInfoPage dId="D1"; mode="Academic")");
        // Department site information and the website editor.
        row("website department menu", "user", "/user-update-website-info/W1/user-w-all-depart/user-w-site-info/D1", "", R"(DepartSiteInfoPage dId="D1"; mode="SiteInfo"; id="W1")");
        row("website department laboratory", "user", "/user-update-website-info/W1/user-w-all-depart/user-w-site-info/D1/user-w-laboratory", "", R"(DSiteInfoLaboratoryPage dId="D1")");
        row("website department menu institute", "institute", "/junction/website-info/ins-w-all-depart/ins-w-site-info/D1", "", R"(DepartSiteInfoPage dId="D1"; mode="InsSiteInfo")");
        row("department achievements", "user", "/department/D1/site-info/Student-achievement", "", R"(DSiteInfoStudentAchievementPage dId="D1")");
        row("website", "user", "/user-update-website-info/W1", "", R"(UpdateWebsiteInfoPage id="W1")");
        row("website galleries", "user", "/user-update-website-info/W1/user-landing-looks-home/user-landing-home-uni-batch", "", R"(LandingHomeUniversalBatchPage id="W1")");
        row("website institute", "institute", "/junction/website-info", "", "UpdateWebsiteInfoPage");
        row("website galleries institute", "institute", "/junction/website-info/ins-landing-looks-home/ins-landing-home-uni-batch", "", "LandingHomeUniversalBatchPage");
        row("gallery view needs bId", "user", "/user-update-website-info/W1/user-landing-looks-home/user-landing-home-uni-batch/user-landing-looks-gallery/user-image-gallery-view?cId=C1&cName=Sports", "", "fail");
        row("gallery view", "user", "/user-update-website-info/W1/user-landing-looks-home/user-landing-home-uni-batch/user-landing-looks-gallery/user-image-gallery-view?cId=C1&cName=Sports&bId=B1", "", R"(LandingHomeImageGallaryViewPage cId="C1"; cName="Sports")");
        row("other direct tab", "user", "/user-update-website-info/W1/landing-looks-other/landing-looks-other-direct-tab?whichTab=T1", "", R"(LandingLooksOtherTabPage id="W1"; whichTab="T1"; subTab="")");
        row("other one direct tab", "user", "/user-update-website-info/W1/landing-looks-other/landing-looks-other-sub-tab/landing-looks-other-one-direct-tab?whichTab=T1&subTab=S1", "", R"(LandingLooksOtherTabPage id="W1"; whichTab="T1"; subTab="S1")");
        row("one dynamic tab institute", "institute", "/junction/website-info/ins-site-sub-dynamic-tab?tabId=1&tabName=2&parentKey=3", "", R"(SiteInfoOneDynamicPage tabId="1"; tabName="2"; parentKey="3")");
        row("home dynamic sub-tab institute", "institute", "/junction/website-info/ins-landing-looks-home/ins-site-dynamic-tab/ins-site-sub-dynamic-tab?subId=1&subName=2&subParentKey=3", "", R"(SiteInfoDyanmicSubPage id=none; tabId="1"; tabName="2"; parentKey="3")");
        // Collection forms.
        row("collection unit member", "user", "/ins-collection-form-unit/U1", "", R"(CollectionFormUnitPage id="U1")");
        row("collection unit institute", "institute", "/ins-collection-form-unit", "", "CollectionFormUnitPage id=none");
        row("collection applications", "user", "/ins-collection-form-unit/U1/one-collection-application/F1", "", R"(OneCollectionApplicationPage appId="F1"; id="U1")");
        row("collection applications institute", "institute", "/ins-collection-form-unit/one-collection-application/F1", "", R"(OneCollectionApplicationPage appId="F1"; id=none)");
        row("collection form setting", "user", "/ins-collection-form-unit/U1/collection-app-form-setting/F1?formId=D1&appName=Admission", "", R"(ApplicationFormSettingPage formId="D1"; appId="F1"; appName="Admission")");
        row("collection form setting needs name", "user", "/ins-collection-form-unit/U1/collection-app-form-setting/F1?formId=D1", "", "fail");
        row("collection student", "user", "/ins-collection-form-unit/U1/one-collection-application/F1/student-collection-form-profile?sId=S1", "", R"(StudentProfilePage sId="S1"; viewAs=institute; dialog=false)");
        // Examination manager.
        row("exam manager", "user", "/user-exam-manager/E1", "", R"(ExamManagerPage id="E1")");
        row("exam seats", "user", "/user-exam-manager/E1/em-seat-depart", "", R"(ExamManagerUniSeatDepart id="E1")");
        row("exam manager institute", "institute", "/ins-exam-manager", "", "ExamManagerUnit");
        row("exam seats institute", "institute", "/ins-exam-manager/em-seat-depart/E1", "", R"(ExamManagerUniSeatDepart id="E1")");
        row("report cards by class", "user", "/user-exam-manager/E1/em-exam-reportcard/em-exam-reportcard-class?exId=X1&dId=D1&report_card_type=T", "", R"(ExamManagerReportCardClass id="E1"; dId="D1"; exId="X1"; report_card_type="T")");
        row("report card key in camel case", "user", "/user-exam-manager/E1/em-exam-reportcard/em-exam-reportcard-class?exId=X1&dId=D1&reportCardType=T", "", "fail");
        row("supervision needs exId", "user", "/user-exam-manager/E1/em-exam-supervision/em-exam-supervision-detail?superId=S1", "", "fail");
        row("exam clearance", "user", "/user-exam-manager/E1/em-exam-clearance?x=1", "", R"(InsClearencePage kind="examination_clearance")");
        row("seat marks", "user", "/user-exam-manager/E1/em-seat-depart/seat-class/seat-subject/seat-subject-marks?cId=C1&subId=B1&tabName=Seat", "", R"(AssesmentDetailPage cId="C1"; subId="B1"; tabName="Seat")");
        row("exam subject", "institute", "/ins-exam-manager/em-exam/E1/em-exam-depart/em-exam-class/em-exam-subject?exId=X&dId=D&cId=C&cardId=K&whichTab=0", "", R"(ExamManagerSubject id="E1"; dId="D"; cId="C"; cardId="K"; whichTab="0")");
        // Certificate authority and library.
        row("certificate students institute", "institute", "/ins-certificate-unit/certificate-all-students/C1", "", R"(MasterAllStudentPage id="C1"; viewAs=institute)");
        row("leaving form", "user", "/certificate-authority/C1/lc-tc-certificate/certificate-leaving-form?type=T&dataParsingFlow=A&dataDuplicateFlow=B", "", R"(DynamicLeavingFormPage type="T"; flow="Other"; dataParsingFlow="A"; dataDuplicateFlow="B"; cardId=none; certificateId=none; studentId=none; tcNumber=none)");
        row("library unit lower case", "library:user", "/ins-library-unit", "", "LibraryUnitPage");
        row("library add book", "user", "/librarian/L1/user-l-all-books/user-l-add-book", "", R"(LibraryAddBookPage lId="L1"; book=none)");
        row("library edit book", "user", "/librarian/L1/user-l-all-books/user-l-add-book", "BookDetail", R"(LibraryAddBookPage lId="L1"; book=BookDetail)");
        // Subject and class room.
        row("subject catalogue institute", "institute", "/ins-department-unit/department-view/D1/ins-class/C1/ins-subject/S1/ins-catlog?batchId=B", "", R"(SubjectCatlogPage dId="D1"; subId="S1"; batchId="B"; cId="C1")");
        row("subject catalogue member", "user", "/subject/S1/user-catlog/C1?batchId=B", "", R"(SubjectCatlogPage dId=none; subId="S1"; batchId="B"; cId="C1")");
        row("subject exam", "user", "/subject/S1/user-sub-exam/C1?dId=D&whichTab=1", "", R"(SubjectExamPage dId="D"; subId="S1"; cId="C1"; fromExam=false; whichTab="1")");
        row("subject exam from the exam module", "user", "/subject/S1/user-sub-exam/C1?dId=D&whichTab=1", "text", R"(SubjectExamPage dId="D"; subId="S1"; cId="C1"; fromExam=true; whichTab="1")");
        row("subject exam detail", "institute", "/ins-department-unit/department-view/D1/ins-class/C1/ins-subject/S1/ins-sub-exam/ins-sub-exam-detail?examId=E&whichTab=0", "", R"(SubjectExamDetailPage subId="S1"; subMId=""; examName=""; cId="C1"; examId="E"; paperId=""; paperEvaluation=""; whichTab="0")");
        row("test set", "user", "/subject/S1/user-mcq/C1/user-mcq-detail?id=T", "", R"(TestSetDetailPage subId="S1"; cId="C1"; questionSelection=false; id="T"; dId=none; member=true)");
        row("select questions institute", "institute", "/ins-department-unit/department-view/D1/ins-class/C1/ins-subject/S1/ins-mcq/ins-mcq-add/ins-mcq-make-test-set/ins-select-mcq-detail?id=T", "", R"(TestSetDetailPage subId="S1"; cId="C1"; questionSelection=true; id="T"; dId="D1"; member=false)");
        row("class student member", "user", "/class/C1/user-catlog/user-class-student-profile?sId=S", "", R"(StudentProfilePage sId="S"; viewAs=classTeacher; dialog=false)");
        row("class student institute", "institute", "/ins-department-unit/department-view/D1/ins-class/C1/ins-catlog/ins-class-student-profile?sId=S", "", R"(StudentProfilePage sId="S"; viewAs=institute; dialog=false)");
        row("class catalogue institute", "institute", "/ins-department-unit/department-view/D1/ins-class/C1/ins-catlog?insId=I", "", R"(ClassCatlogPage cId="C1"; insId="I"; dId="D1")");
        row("add students member", "user", "/class/C1/user-class-add-student", "", R"(AddStudentInClassPage cId="C1"; dId="")");
        row("add students institute", "institute", "/ins-department-unit/department-view/D1/ins-class/C1/ins-class-add-student", "", R"(AddStudentInClassPage cId="C1"; dId="D1")");
        row("class subject branch", "user", "/class/C1/user-subject/S1", "", R"(SubjectPage subId="S1"; firstFlag=false; classRoomView=true; thirdFlag=false)");
        row("subject teachers institute", "institute", "/ins-department-unit/department-view/D1/ins-class/C1/ins-multiple-teacher?subId=B", "", R"(SubjectModeratorPage subId="B")");
        row("no subject teachers for a member", "user", "/class/C1/ins-multiple-teacher?subId=B", "", "error");
        // Department.
        row("department holiday", "user", "/department/D1/holiday", "", R"(DepartmentHolidayPage dId="D1")");
        row("department institute", "institute", "/ins-department-unit/department-view/D1/department", "", R"(DepartmentPage dId="D1")");
        row("staff workload", "user", "/department/D1/master-time-table/d-staff-workload/S1", "", R"(StaffWorkLoadPage dId="D1"; sId="S1")");
        row("department export", "user", "/department/D1/depart-data-export", "", R"(ExcelProccessDataExportPage unitId="D1"; kind="Department")");
        // Member shell, search, profile, settings.
        row("hostel profile without hId", "user", "/search/insProfile/I1/hostel-profile", "", R"(HostelProfilePage hId=""; insId="I1")");
        row("hostel units from the search", "user", "/search/insProfile/I1/hostel-profile/hostel-profile-unit?hId=H", "", R"(HostelUnitsPage hostelId="H"; viewer=true)");
        row("user profile", "user", "/search/userProfile/U1", "", R"(UserProfilePage userId="U1")");
        row("own profile", "user", "/myProfile", "", R"(MyProfilePage userId="")");
        row("followers need userId", "user", "/myProfile/followers", "", "fail");
        // Institute board.
        row("multiple teachers", "institute", "/ins-staff-unit/assign-staff-designation/S1/assign-multiple-teacher?subId=B2", "", R"(SubjectModeratorPage subId="B2"; sId="S1")");
        row("department student form", "institute", "/ins-department-unit/department-view/D1/depart-student-form?id=F&dName=N", "", R"(DepartStudentFormSettingPage id="F")");
        row("announcement without id", "institute", "/announcement/annoucement-detail", "", R"(DetailNoticePage aId="")");
        row("curriculum class master", "institute", "/ins-carriculam-unit/ins-carriculam-class-master/B1/M1/ins-carriculam-universal-sub-master?cMId=C", "", R"(UniversalSubMasterDetailPage subMId="M1"; bId="B1"; cMId="C")");
        row("own institute profile", "institute", "/ins-profile", "", R"(MyOwnInsProfilePage insId="")");
        // Event boards.
        row("attendee preview without extra", "attendee", "/event-user-dashboard/event-user-form/event-user-form-preview?insId=I1&evId=E1&uId=U1", "", R"(→ /event-user-dashboard/event-user-form?insId=I1&evId=E1&uId=U1 EventUserFormPage userId="U1"; evId="E1")");
        row("attendee other registration", "attendee", "/event-user-dashboard/event-user-other-registration?uId=U&evId=E&appId=A", "", R"(EventOtherRegistrationFormPage cardId=none; userId="U"; evId="E"; appId="A")");
        row("attendee side preview", "attendee", "/event-user-dashboard/side-event-user-form/side-event-user-form-preview?insId=I&sevId=S&uId=U", "sections", R"(SideEventUserFormPreviewPage insId="I"; sevId="S"; uId="U"; sections=2 × FormSection)");
        row("attendee theme", "attendee", "/settings/theme", "", "ThemeSettingsPage");
        row("organiser framed finance", "events", "/ins-finance-unit/ins-fi-deposit/F1", "", R"(FinanceDepositePage fId="F1")");
        // Public forms.
        row("application form", "none", "/application-form/A1", "", R"(StudentApplicationFormPage id="A1"; flow=""; fSId=none; hId="")");
        row("application form empty fee structure", "none", "/application-form/A1?fSId=", "", R"(StudentApplicationFormPage id="A1"; flow=""; fSId=""; hId="")");
        row("preview without arguments", "none", "/application-form/A1/application-preview?flow=Profile&hId=H1", "", R"(→ /application-form/A1?flow=Profile&hId=H1 StudentApplicationFormPage id="A1"; flow="Profile"; fSId=none; hId="H1")");
        row("preview with the wrong record", "none", "/application-form/A1/application-preview?flow=Profile&hId=H1", "bedArgs", R"(→ /application-form/A1?flow=Profile&hId=H1 StudentApplicationFormPage id="A1"; flow="Profile"; fSId=none; hId="H1")");
        row("bed preference without arguments", "user", "/application-form/A1/application-bed-preference", "", R"(→ /application-form/A1 StudentApplicationFormPage id="A1"; flow=""; fSId=none; hId="")");
        row("bed preference", "none", "/application-form/A1/application-bed-preference", "bedArgs", "BedPreferencePage args=BedPreferenceArgs");
        row("feedback form", "none", "/feedback-form/F1?flow=X", "", R"(OpenFeedbackPage id="F1"; flow="X")");
        row("test by link signed out", "none", "/student-mcq-exam/T1", "", R"(StudentMcqExamPage id="T1")");
        row("signed out dashboard", "none", "/dashboard", "", "→ /login LoginPage");
    }

    void locations()
    {
        QFETCH(QString, key);
        QFETCH(QString, location);
        QFETCH(QString, extra);
        QFETCH(QString, opens);
        QCOMPARE(open(router(key), location, extraOf(extra)), opens);
    }

    // The preview gets the thirteen values of its record, one each.
    void applicationPreviewValues()
    {
        ApplicationFormPreviewArgs args;
        args.flow = QStringLiteral("Profile");
        args.studentId = QStringLiteral("S1");
        const Router::Resolved r = router(QStringLiteral("none")).resolve(QStringLiteral("/application-form/A1/application-preview"), args);
        QVERIFY(r.error.isEmpty());
        const RouteDef* route = r.match.steps.back().route;
        QCOMPARE(route->name, QStringLiteral("ApplicationFormPreview"));
        const RouteValues values = readRouteValues(route->args, r.match.stateFor(r.match.steps.size() - 1, args));
        QCOMPARE(int(values.all().size()), 1 + 13);
        QCOMPARE(values.text(u"id"), QStringLiteral("A1"));
        QCOMPARE(values.text(u"flow"), QStringLiteral("Profile"));
        QCOMPARE(values.text(u"studentId"), QStringLiteral("S1"));
    }

    // The organiser's framed branches: the frame gets its title key.
    void framesGetTheirValues()
    {
        const Router& r = router(QStringLiteral("events"));
        const RouteMatch m = r.match(QStringLiteral("/ins-finance-unit"));
        QVERIFY(m.ok());
        const auto frame = std::find_if(m.steps.begin(), m.steps.end(),
                                        [](const MatchStep& s) { return s.route->kind == RouteDef::Kind::Shell; });
        QVERIFY(frame != m.steps.end());
        QCOMPARE(frame->route->pageClass, QStringLiteral("BackTopBasePage"));
        const RouteValues values = readRouteValues(frame->route->args, m.stateFor(size_t(frame - m.steps.begin()), {}));
        QCOMPARE(values.describe(), QStringLiteral(R"(title="finance"; flag=true)"));
    }

    // Pages marked so open without a transition; shells of boards are plain.
    void noTransitionPages()
    {
        const Router& r = router(QStringLiteral("user"));
        for (const char* loc : {"/dashboard", "/search", "/switchaccount", "/tutorial", "/name2", "/name3", "/name5",
                                "/social-notification", "/notices-notification"})
            QVERIFY2(r.match(QLatin1String(loc)).steps.back().route->noTransition, loc);
        for (const char* loc : {"/tutorial/t-category", "/notices-notification/notices-detail", "/finance/F1"})
            QVERIFY2(!r.match(QLatin1String(loc)).steps.back().route->noTransition, loc);
        QVERIFY(r.match(QStringLiteral("/finance/F1")).steps.front().route->noTransition);  // the board
    }

    // On screen: a member's page shows inside the member frame inside the
    // board, and a branch keeps its stack while another is shown.
    void memberBranchKeepsItsStack()
    {
        AppAuthNotifier notifier;
        state::Scope scope;  // the board and the member frame read their providers from it
        auto r = roleRouter(AuthRole::user, notifier, true, &scope);
        auto* view = r->widget();
        view->resize(800, 600);
        r->go(QStringLiteral("/finance/F1"));
        auto pushed = r->push(QStringLiteral("/finance/F1/user-fi-deposit"));
        QCOMPARE(r->currentLocation(), QStringLiteral("/finance/F1/user-fi-deposit"));
        auto* board = view->findChild<QWidget*>(QStringLiteral("BoardPage"));
        QVERIFY(board);
        QVERIFY(view->findChild<QWidget*>(QStringLiteral("MemberPage")));
        r->go(QStringLiteral("/social-notification"));
        QCOMPARE(r->currentLocation(), QStringLiteral("/social-notification"));
        QStringList tiles;
        for (QWidget* w : board->findChildren<QWidget*>())
            if (w->objectName().startsWith(u"tile:"))
                tiles << w->objectName();
        QCOMPARE(tiles.size(), 11);
        auto* member = board->findChild<QWidget*>(QStringLiteral("tile:member"));
        QTest::mouseClick(member, Qt::LeftButton, {}, member->rect().center());  // back to the member modules
        QTRY_COMPARE(r->currentLocation(), QStringLiteral("/finance/F1/user-fi-deposit"));
        // The branch kept its stack: the deposit page is still its top page
        // (the member frame shows it once the active role has loaded).
        auto* page = view->findChild<QWidget*>(QStringLiteral("placeholder:FinanceDepositePage"));
        QVERIFY(page);
        QStackedWidget* stack = nullptr;
        for (QWidget* p = page->parentWidget(); p && !stack; p = p->parentWidget())
            stack = qobject_cast<QStackedWidget*>(p);
        QVERIFY(stack && stack->currentWidget() && (stack->currentWidget() == page || stack->currentWidget()->isAncestorOf(page)));
    }
};

QTEST_MAIN(TestRouteTables)
#include "tst_route_tables.moc"
