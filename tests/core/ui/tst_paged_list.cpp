// The paged list part against the stand-in service: first page, search
// re-key, whole-list failure then refresh, footer retry, appending keeps the
// scroll position, prefetch at the last five rows.

#include "core/l10n/localization.h"
#include "core/net/service_helpers.h"
#include "core/pagination/master_pagination.h"
#include "core/ui/render/paged_list.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/error_page.h"
#include "core/ui/widgets/search_input.h"
#include "support/net/net_fixture.h"

#include <QAbstractItemView>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace vantel;
using namespace vantel::test;

namespace {

struct Row {
    VANTEL_RECORD(Row,
        (QString, id, "_id", required)
        (QString, name, "name"));
};

// A list of `total` rows named "row N" (and "match N" for every fifth),
// served 20 at a time; pages in `failing` answer 500.
struct Rows {
    int total = 45;
    QSet<int> failing;
};

void serve(StandInService& service, std::shared_ptr<Rows> rows)
{
    service.on("GET", QStringLiteral("api/v1/rows"), [rows](const RecordedRequest& r) {
        const int page = r.queryValue(QStringLiteral("page")).toInt();
        const QString search = r.queryValue(QStringLiteral("search"));
        if (rows->failing.contains(page))
            return Reply::json(500, {{"message", "down"}});
        boost::json::array out;
        int seen = 0;
        for (int i = 0; i < rows->total; ++i) {
            const QString name = (i % 5 == 0 ? QStringLiteral("match %1") : QStringLiteral("row %1")).arg(i);
            if (!search.isEmpty() && !name.contains(search))
                continue;
            if (seen++ < (page - 1) * 20 || out.size() >= 20)
                continue;
            out.push_back({{"_id", QString::number(i).toStdString()}, {"name", name.toStdString()}});
        }
        return Reply::json(200, {{"rows", out}});
    });
}

struct Fixture {
    NetFixture net;
    std::shared_ptr<Rows> rows = std::make_shared<Rows>();
    std::unique_ptr<state::Family<MasterPaginationPtr<Row>, QString>> family;
    Fixture()
    {
        serve(net.service, rows);
        family = std::make_unique<state::Family<MasterPaginationPtr<Row>, QString>>(
            [](state::Ref& ref, const QString& search) {
                ClientPtr client = ref.watch(apiClientProvider);
                return std::make_shared<MasterPagination<Row>>([client, search](int page) {
                    return readPage<Row>(client, QStringLiteral("rows"), pageQuery(page, search), "rows");
                });
            });
    }
    ui::PagedList<Row>* list(ui::PagedListOptions o = {})
    {
        o.searchDebounceMs = 30;
        auto* f = family.get();
        return new ui::PagedList<Row>(*net.scope, [f](const QString& s) { return (*f)(s); },
                                       {{"name", 200, [](const Row& r) { return r.name; }},
                                        {"id", 0, [](const Row& r) { return r.id; }}},
                                       o);
    }
    int requests() const { return net.service.count("GET", QStringLiteral("api/v1/rows")); }
};

}  // namespace

class TstPagedList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstPageThenNextOnTheLastFive()
    {
        Fixture f;
        std::unique_ptr<ui::PagedList<Row>> list(f.list());
        QCOMPARE(list->showing(), ui::PagedListBase::Showing::skeleton);
        QTRY_COMPARE(list->showing(), ui::PagedListBase::Showing::rows);
        QCOMPARE(list->model().rowCount(), 20);
        QCOMPARE(list->model().data(list->model().index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("match 0"));
        QCOMPARE(list->model().headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), Localization::text(QStringLiteral("name")));  // the column key, translated
        QCOMPARE(f.requests(), 1);
        // Six rows follow row 13: nothing; five follow row 14: the next page.
        list->rowBuilt(13);
        QTest::qWait(30);
        QCOMPARE(f.requests(), 1);
        list->rowBuilt(14);
        list->rowBuilt(15);  // one request however many rows are built
        QTRY_COMPARE(list->model().rowCount(), 40);
        QCOMPARE(f.requests(), 2);
        list->rowBuilt(39);
        QTRY_COMPARE(list->model().rowCount(), 45);
        // Ended: no footer, no more requests.
        list->rowBuilt(44);
        QTest::qWait(30);
        QCOMPARE(f.requests(), 3);
        QCOMPARE(list->footerState(), QString());
    }

    // Scrolled to its end, a shown list asks for the next page once (the end
    // marker and the last rows both see it; one load starts).
    void scrollingToTheEndLoadsTheNextPageOnce()
    {
        Fixture f;
        f.rows->total = 80;
        std::unique_ptr<ui::PagedList<Row>> list(f.list());
        list->resize(600, 400);
        list->show();
        QTRY_COMPARE(list->showing(), ui::PagedListBase::Showing::rows);
        auto* bar = list->view()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        QTest::qWait(30);
        QCOMPARE(f.requests(), 1);  // the end is out of view
        bar->setValue(bar->maximum());
        QTRY_COMPARE(list->model().rowCount(), 40);
        QTest::qWait(30);
        QCOMPARE(f.requests(), 2);
    }

    void searchRekeysAfterTheDebounce()
    {
        Fixture f;
        std::unique_ptr<ui::PagedList<Row>> list(f.list());
        QTRY_COMPARE(list->showing(), ui::PagedListBase::Showing::rows);
        QTest::keyClicks(list->searchInput()->edit(), QStringLiteral("match"));
        // One search request for five keys, after the debounce.
        QTRY_COMPARE(list->search(), QStringLiteral("match"));
        QTRY_COMPARE(list->model().rowCount(), 9);
        QCOMPARE(f.requests(), 2);
        QCOMPARE(f.net.service.requests().last().queryValue(QStringLiteral("search")), QStringLiteral("match"));
        // An empty result shows the empty text.
        list->searchInput()->edit()->setText(QStringLiteral("nothing"));
        QTRY_COMPARE(list->showing(), ui::PagedListBase::Showing::empty);
    }

    void wholeListFailureThenRefresh()
    {
        Fixture f;
        f.rows->failing = {1};
        std::unique_ptr<ui::PagedList<Row>> list(f.list());
        QTRY_COMPARE(list->showing(), ui::PagedListBase::Showing::error);
        QVERIFY(list->errorPage()->message().startsWith(QStringLiteral("[500] Server error at rows")));
        f.rows->failing.clear();
        list->errorPage()->retryButton()->click();
        QTRY_COMPARE(list->showing(), ui::PagedListBase::Showing::rows);
        QCOMPARE(list->model().rowCount(), 20);
        QCOMPARE(f.net.service.requests().last().queryValue(QStringLiteral("page")), QStringLiteral("1"));
    }

    void secondPageFailureAfterOneFullPageIsAWholeListFailure()
    {
        Fixture f;
        f.rows->failing = {2};
        std::unique_ptr<ui::PagedList<Row>> list(f.list());
        QTRY_COMPARE(list->model().rowCount(), 20);
        list->rowBuilt(19);
        QTRY_COMPARE(list->showing(), ui::PagedListBase::Showing::error);
    }

    void footerRetryFetchesOnlyTheFailedPageAndKeepsPosition()
    {
        Fixture f;
        f.rows->total = 80;
        f.rows->failing = {3};
        std::unique_ptr<ui::PagedList<Row>> list(f.list());
        list->resize(600, 400);
        list->show();
        QTRY_COMPARE(list->showing(), ui::PagedListBase::Showing::rows);
        list->rowBuilt(19);
        QTRY_COMPARE(list->model().rowCount(), 40);
        auto* bar = list->view()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 200);
        bar->setValue(200);
        list->rowBuilt(39);
        QTRY_COMPARE(list->footerState(), QStringLiteral("retry"));
        QCOMPARE(list->model().rowCount(), 40);
        QCOMPARE(bar->value(), 200);
        f.rows->failing.clear();
        const int before = f.requests();
        auto* retry = list->footer()->findChild<QPushButton*>(QStringLiteral("footerRetry"));
        QVERIFY(retry);
        retry->click();
        QTRY_COMPARE(list->model().rowCount(), 60);
        QCOMPARE(f.requests(), before + 1);
        QCOMPARE(f.net.service.requests().at(before).queryValue(QStringLiteral("page")), QStringLiteral("3"));
        // Appending kept the scroll position.
        QCOMPARE(bar->value(), 200);
        QCOMPARE(list->footerState(), QString());
    }
};

QTEST_MAIN(TstPagedList)
#include "tst_paged_list.moc"
