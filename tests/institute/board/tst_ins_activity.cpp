// The institute's activity notifications against the stand-in service: the
// request of each page, the id used without a stored institute, the paging
// that ends at a short page, and a page that fails on one bad row.

#include "support/net/net_fixture.h"

#include "core/state/watch.h"
#include "institute/board/service_junction_notification.h"

#include <QTest>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace {

bj::object notification(int n, const char* time = "2026-12-01T09:30:00.000Z")
{
    bj::object o{{"_id", "n" + std::to_string(n)},
                 {"notifyReadStatus", "Unread"},
                 {"notifyVisibility", "Unhide"},
                 {"notifyTime", time},
                 {"notifyContent", "Fee received " + std::to_string(n)},
                 {"notifyReceiever", "i1"}};
    if (n == 1)
        o["notifyByStudentPhoto"] = bj::object{{"_id", "s1"}, {"studentFirstName", "Asha"}, {"studentProfilePhoto", "p/1.jpg"}};
    return o;
}

Reply page(int first, int count, const char* badTime = nullptr)
{
    bj::array rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(notification(first + i, badTime && i == count - 1 ? badTime : "2026-12-01T09:30:00.000Z"));
    return Reply::json(200, bj::object{{"notify", rows}});
}

}  // namespace

class TestInsActivity : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Pages of 20 until a short one, each asked with page and limit on the
    // first client; without a stored institute the event id (encoded) is used.
    void pagesUntilShortPage()
    {
        NetFixture f;
        LocalStorageService::insIdSet(QString());
        LocalStorageService::eventIdSet(u"ev 1"_s);
        f.newContainer();
        f.service.on("GET", u"api/v1/ins/dashboard/*/notify"_s, [](const RecordedRequest& r) {
            return r.queryValue(u"page"_s) == u"1" ? page(1, 20) : page(21, 3);
        });
        QObject owner;
        state::Watch<MasterPaginationPtr<InsAcivityNotify>> list;
        list.watch(*f.scope, insActivityProvider, &owner);
        QVERIFY(waitForList(*list));
        QCOMPARE((*list)->state().posts().size(), size_t(20));
        const InsAcivityNotify& first = (*list)->state().posts()[0];
        QCOMPARE(first.notifyTime, QDateTime(QDate(2026, 12, 1), QTime(9, 30), Qt::UTC));
        QVERIFY(first.notifyByStudentPhoto && first.notifyByStudentPhoto->studentProfilePhoto == u"p/1.jpg");
        QVERIFY(!first.notifyByInsPhoto);

        (*list)->maybeLoadNextPage();
        QVERIFY(QTest::qWaitFor([&] { return (*list)->state().posts().size() == 23; }, 5000));
        QVERIFY(waitForList(*list));
        QVERIFY(!(*list)->canLoadMore());

        const auto sent = f.service.requests();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[0].target, QByteArray("/api/v1/ins/dashboard/ev%201/notify?page=1&limit=20"));
        QCOMPARE(sent[1].rawQuery, QByteArray("page=2&limit=20"));
    }

    // One row whose time is no date fails the whole page, shown with a retry.
    void badRowFailsThePage()
    {
        NetFixture f;
        LocalStorageService::insIdSet(u"i1"_s);
        f.newContainer();
        f.service.on("GET", u"api/v1/ins/dashboard/i1/notify"_s, page(1, 4, "yesterday"));
        QObject owner;
        state::Watch<MasterPaginationPtr<InsAcivityNotify>> list;
        list.watch(*f.scope, insActivityProvider, &owner);
        QVERIFY(waitForList(*list));
        QVERIFY((*list)->state().posts().empty());
        QVERIFY(!(*list)->state().errorMessage().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestInsActivity)
#include "tst_ins_activity.moc"
