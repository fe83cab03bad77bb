#include "support/routes/page_check.h"

#include "core/routing/page_registry.h"
#include "core/routing/route_tables.h"

#include <QTest>

using namespace vantel;
using namespace vantel::test;

class TestPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The checker itself, on a small table: an orphan page, a class nobody
    // registered or listed, a stale pending entry.
    void checkerFindsDisagreements()
    {
        std::vector<RouteDef> routes{route(QStringLiteral("/a"), QStringLiteral("A"), QStringLiteral("APage"),
                                           {route(QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("BPage"))}),
                                     route(QStringLiteral("/c"), QStringLiteral("C"), QStringLiteral("CPage"))};
        tagModule(routes, QStringLiteral("demo"));
        const QStringList registered{QStringLiteral("APage"), QStringLiteral("LostPage")};
        const std::map<QString, QStringList> pending{
            {QStringLiteral("demo"), {QStringLiteral("BPage"), QStringLiteral("APage"), QStringLiteral("GonePage")}}};

        const PageCheck check = checkPages(routes, registered, pending);
        QCOMPARE(check.orphans, QStringList{QStringLiteral("LostPage")});
        QCOMPARE(check.unknown, QStringList{QStringLiteral("demo: CPage")});
        QCOMPARE(check.stalePending, (QStringList{QStringLiteral("demo: APage"), QStringLiteral("demo: GonePage")}));
        QCOMPARE(check.placeholders.at(QStringLiteral("demo")), (QStringList{QStringLiteral("BPage"), QStringLiteral("CPage")}));
        QVERIFY(!check.ok());
    }

    // The program's own tables and pages agree.
    void programTablesAndPagesAgree()
    {
        const PageCheck check = checkPages(allProgramRoutes(), PageRegistry::registered(),
                                           readPendingLists(QStringLiteral(VANTEL_SOURCE_DIR "/src/routes/pending")));
        QVERIFY2(check.ok(), qPrintable(check.report()));
    }
};

QTEST_MAIN(TestPages)
#include "tst_pages.moc"
