#include "core/async/latch.h"
#include "core/pagination/master_pagination.h"
#include "core/state/scope.h"
#include "member/records/master_required.h"

#include <QCoroTask>
#include <QRegularExpression>
#include <QTest>

#include <stdexcept>

using namespace vantel;

namespace {

std::vector<int> rowsOf(int page, int count)
{
    std::vector<int> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(page * 100 + i);
    return rows;
}

// A paged read whose answers the test gives by hand, in any order.
struct FakeService {
    struct Call {
        int page;
        SharedResult<std::vector<int>> answer;
    };
    std::vector<Call> calls;

    // Answers left open end here, so no fetch stays suspended past the test.
    ~FakeService()
    {
        for (auto& call : calls)
            call.answer.fail(std::make_exception_ptr(std::runtime_error("test over")));
        QCoreApplication::processEvents();
    }

    MasterPagination<int>::Fetch fetch(std::shared_ptr<int> probe = {})
    {
        return [this, probe](int page) -> QCoro::Task<std::vector<int>> {
            SharedResult<std::vector<int>> answer;
            calls.push_back({page, answer});
            auto rows = co_await answer.wait();
            if (probe)
                ++*probe;  // a capture used after the answer: it must still exist
            co_return rows;
        };
    }
    void answer(size_t i, int count)
    {
        calls.at(i).answer.complete(rowsOf(calls.at(i).page, count));
        QCoreApplication::processEvents();
    }
    void fail(size_t i, const char* text)
    {
        calls.at(i).answer.fail(std::make_exception_ptr(std::runtime_error(text)));
        QCoreApplication::processEvents();
    }
    int lastPage() const { return calls.back().page; }
};

std::vector<int> expectedRows(const QList<int>& sizes)
{
    std::vector<int> all;
    for (int i = 0; i < sizes.size(); ++i) {
        const auto rows = rowsOf(i + 1, sizes[i]);
        all.insert(all.end(), rows.begin(), rows.end());
    }
    return all;
}

// Answers the first page, then asks for and answers each later page.
void loadPages(FakeService& svc, MasterPagination<int>& list, const QList<int>& sizes)
{
    for (int i = 0; i < sizes.size(); ++i) {
        if (i > 0)
            list.maybeLoadNextPage();
        svc.answer(size_t(i), sizes[i]);
    }
}

}  // namespace

class TestPagination : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pagesAndCounters_data()
    {
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("canLoadMore");
        QTest::addColumn<int>("requests");  // after one more maybeLoadNextPage at the end
        QTest::newRow("short first page ends the list") << QList<int>{7} << 2 << false << 1;
        QTest::newRow("empty first page") << QList<int>{0} << 1 << false << 1;
        QTest::newRow("full page stays open") << QList<int>{20} << 2 << true << 2;
        QTest::newRow("20 then 0") << QList<int>{20, 0} << 2 << false << 2;
        QTest::newRow("20, 20, 5") << QList<int>{20, 20, 5} << 4 << false << 3;
    }

    void pagesAndCounters()
    {
        QFETCH(QList<int>, sizes);
        QFETCH(int, page);
        QFETCH(bool, canLoadMore);
        QFETCH(int, requests);
        FakeService svc;
        auto list = std::make_shared<MasterPagination<int>>(svc.fetch());
        QCOMPARE(svc.calls.size(), size_t(1));
        QVERIFY(!list->state().initialLoaded());
        QVERIFY(!list->state().isPaginationLoading());  // the first page shows the skeleton instead

        for (int i = 0; i < sizes.size(); ++i) {
            if (i > 0) {
                list->maybeLoadNextPage();
                list->maybeLoadNextPage();  // ignored: a load is outstanding
                QCOMPARE(svc.calls.size(), size_t(i + 1));
                QCOMPARE(svc.lastPage(), i + 1);
                QVERIFY(list->state().isPaginationLoading());
                QVERIFY(!list->canLoadMore());
            }
            svc.answer(size_t(i), sizes[i]);
        }
        const auto& s = list->state();
        QCOMPARE(s.posts(), expectedRows(sizes));
        QCOMPARE(s.page(), page);
        QVERIFY(s.initialLoaded());
        QVERIFY(!s.isPaginationLoading());
        QCOMPARE(s.errorMessage(), QString());
        QCOMPARE(list->canLoadMore(), canLoadMore);
        list->maybeLoadNextPage();
        QCOMPARE(int(svc.calls.size()), requests);
    }

    void failureKeepsRowsAndRetryFetchesTheSamePage_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<bool>("refershError");
        QTest::addColumn<bool>("hasPaginationError");
        QTest::newRow("first page") << QList<int>{} << true << false;
        QTest::newRow("second page after exactly one full page") << QList<int>{20} << true << true;
        QTest::newRow("third page") << QList<int>{20, 20} << false << true;
    }

    void failureKeepsRowsAndRetryFetchesTheSamePage()
    {
        QFETCH(QList<int>, before);
        QFETCH(bool, refershError);
        QFETCH(bool, hasPaginationError);
        FakeService svc;
        auto list = std::make_shared<MasterPagination<int>>(svc.fetch());
        loadPages(svc, *list, before);
        if (!before.isEmpty())
            list->maybeLoadNextPage();
        const int failingPage = int(before.size()) + 1;
        QCOMPARE(svc.lastPage(), failingPage);
        svc.fail(svc.calls.size() - 1, "offline");

        const auto& s = list->state();
        QCOMPARE(s.errorMessage(), QStringLiteral("offline"));
        QCOMPARE(s.posts(), expectedRows(before));
        QCOMPARE(s.page(), failingPage);
        QVERIFY(s.initialLoaded());
        QVERIFY(!s.isPaginationLoading());
        QCOMPARE(s.refershError(), refershError);
        QCOMPARE(list->hasPaginationError(), hasPaginationError);
        QVERIFY(!list->canLoadMore());
        list->maybeLoadNextPage();  // scrolling does not repeat a failing request
        QCOMPARE(svc.calls.size(), size_t(before.size() + 1));

        auto retried = list->retry();
        QCOMPARE(svc.calls.size(), size_t(before.size() + 2));
        QCOMPARE(svc.lastPage(), failingPage);
        QCOMPARE(list->state().errorMessage(), QString());
        QCOMPARE(list->state().isPaginationLoading(), failingPage != 1);
        svc.answer(svc.calls.size() - 1, 5);
        QCoro::waitFor(std::move(retried));
        QCOMPARE(list->state().posts(), expectedRows(QList<int>(before) << 5));
        QCOMPARE(list->state().page(), failingPage + 1);
        QCOMPARE(list->state().errorMessage(), QString());

        QCoro::waitFor(list->retry());  // no failure: nothing to retry
        QCOMPARE(svc.calls.size(), size_t(before.size() + 2));
    }

    void refreshMakesOutstandingLoadsStale_data()
    {
        QTest::addColumn<bool>("staleFails");
        QTest::addColumn<bool>("staleFirst");
        QTest::newRow("stale rows before the fresh page") << false << true;
        QTest::newRow("stale rows after the fresh page") << false << false;
        QTest::newRow("stale failure before the fresh page") << true << true;
        QTest::newRow("stale failure after the fresh page") << true << false;
    }

    void refreshMakesOutstandingLoadsStale()
    {
        QFETCH(bool, staleFails);
        QFETCH(bool, staleFirst);
        FakeService svc;
        auto list = std::make_shared<MasterPagination<int>>(svc.fetch());
        loadPages(svc, *list, {20, 20});
        list->maybeLoadNextPage();
        QCOMPARE(svc.lastPage(), 3);
        const size_t stale = svc.calls.size() - 1;

        auto refreshed = list->onRefresh();
        QCOMPARE(svc.lastPage(), 1);
        QCOMPARE(list->state(), MasterPaginationModel<int>());
        const size_t fresh = svc.calls.size() - 1;
        int notified = 0;
        list->addListener([&] { ++notified; });
        auto settleStale = [&] {
            const auto before = list->state();
            const int told = notified;
            staleFails ? svc.fail(stale, "late") : svc.answer(stale, 20);
            QCOMPARE(list->state(), before);
            QCOMPARE(notified, told);
        };

        if (staleFirst) {
            settleStale();
            QVERIFY(!list->canLoadMore());  // the fresh load is still outstanding
            list->maybeLoadNextPage();
            QCOMPARE(svc.calls.size(), fresh + 1);
        }
        svc.answer(fresh, 7);
        QCoro::waitFor(std::move(refreshed));
        if (!staleFirst)
            settleStale();
        QCOMPARE(list->state().posts(), rowsOf(1, 7));
        QCOMPARE(list->state().page(), 2);
        QCOMPARE(list->state().errorMessage(), QString());
        QVERIFY(!list->canLoadMore());
    }

    // A list lives in a provider family; once nothing watches it, late answers
    // change nothing, and a holder already destroyed is not touched.
    void disposedHolderIgnoresLateAnswers()
    {
        FakeService svc;
        const state::Family<MasterPaginationPtr<int>, MasterRequired> lists(
            [&svc](state::Ref&, const MasterRequired&) { return std::make_shared<MasterPagination<int>>(svc.fetch()); });
        state::Scope scope;
        auto* page = new QObject;
        const MasterRequired key{QStringLiteral("a|b"), QStringLiteral("c"), {}, {}};
        const MasterRequired twin{QStringLiteral("a"), QStringLiteral("b|c"), {}, {}};
        auto list = scope.watch(lists(key), page);
        QCOMPARE(scope.watch(lists(MasterRequired(key)), page), list);
        QVERIFY(scope.watch(lists(twin), page) != list);
        QCOMPARE(svc.calls.size(), size_t(2));

        int notified = 0;
        list->addListener([&] { ++notified; });
        delete page;
        QTRY_VERIFY(list->disposed());
        svc.answer(0, 20);
        QCOMPARE(list->state(), MasterPaginationModel<int>());
        QCOMPARE(notified, 0);
        QCoro::waitFor(list->onRefresh());  // a disposed holder fetches nothing
        QCOMPARE(svc.calls.size(), size_t(2));

        // The fetch function's captures live until its call ends, even when the
        // holder that owned the function goes first.
        auto probe = std::make_shared<int>(0);
        std::weak_ptr<int> watched = probe;
        auto orphan = std::make_shared<MasterPagination<int>>(svc.fetch(std::move(probe)));
        orphan.reset();
        QVERIFY(!watched.expired());
        svc.answer(svc.calls.size() - 1, 20);
        QVERIFY(watched.expired());
    }

    // Successive states share one store of rows: appending copies nothing, an
    // older state keeps its own length, and appending to an older state leaves
    // the newer one as it was.
    void statesShareRowsAndKeepTheirLength()
    {
        const PagedRows<int> first(rowsOf(1, 20));
        const int* row0 = &first[0];
        const PagedRows<int> second = first.appended(rowsOf(2, 20));
        const PagedRows<int> third = second.appended(rowsOf(3, 5));
        QCOMPARE(first.size(), size_t(20));
        QCOMPARE(second.size(), size_t(40));
        QCOMPARE(third, expectedRows({20, 20, 5}));
        QCOMPARE(&third[0], row0);  // the same row: neither moved nor copied
        QCOMPARE(first, rowsOf(1, 20));
        QCOMPARE(std::vector<int>(first.begin(), first.end()), rowsOf(1, 20));

        // A branch from an older state: the newer states are untouched.
        const PagedRows<int> branch = first.appended(rowsOf(9, 3));
        std::vector<int> branched = rowsOf(1, 20);
        for (int r : rowsOf(9, 3))
            branched.push_back(r);
        QCOMPARE(branch, branched);
        QCOMPARE(second, expectedRows({20, 20}));
        QCOMPARE(third, expectedRows({20, 20, 5}));
        QVERIFY(&branch[0] != row0);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, first.at(20));
        QCOMPARE(PagedRows<int>().appended({}), PagedRows<int>());
    }

    // A fault of the program is not shown as a failed list: it reaches the caller.
    void programFaultPropagates()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("paged list: first page.*broken")));
        auto list = std::make_shared<MasterPagination<int>>([](int) -> QCoro::Task<std::vector<int>> {
            throw std::logic_error("broken");
            co_return {};
        });
        QCOMPARE(list->state(), MasterPaginationModel<int>());
        // QCoro::waitFor never returns when the task throws: catch inside.
        auto faultOf = [](QCoro::Task<> task, QString& fault) -> QCoro::Task<> {
            try {
                co_await std::move(task);
            } catch (const std::logic_error& e) {
                fault = QString::fromUtf8(e.what());
            }
        };
        QString fault;
        QCoro::waitFor(faultOf(list->onRefresh(), fault));
        QCOMPARE(fault, QStringLiteral("broken"));
        QCOMPARE(list->state(), MasterPaginationModel<int>());
    }
};

QTEST_GUILESS_MAIN(TestPagination)
#include "tst_pagination.moc"
