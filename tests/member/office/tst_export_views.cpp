// The export views and the staff office's small rules: status words and
// colours, the card's progress, the detail body's sections, the tracking
// dialog's polling against the stand-in service, the universal-batch picker,
// the compensatory-off dates and the replacement-staff search.

#include "support/net/net_fixture.h"

#include "core/ui/theme/theme.h"
#include "core/ui/widgets/display.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/multi_image_with_docs.h"
#include "member/export/export_detail_dialog.h"
#include "member/export/export_status.h"
#include "member/export/master_data_export_ui.h"
#include "member/export/tracking_id_export_process.h"
#include "member/pickers/universal_batch_pickers.h"
#include "member/service/office_formats.h"
#include "member/service/office_providers.h"

#include <QTest>

using namespace vantel;
using namespace vantel::test;
using namespace vantel::export_view;
using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace {

MasterDataExportProcess process(qint64 progress, const QString& status, const QString& name = {},
                                const QString& file = {})
{
    MasterDataExportProcess p;
    p.id = u"e1"_s;
    p.progress = progress;
    p.workingStatus = status;
    p.excelFileName = name;
    p.excelFile = file;
    p.createdAt = QDateTime(QDate(2026, 12, 1), QTime(15, 5), Qt::UTC);
    return p;
}

bj::value detailAnswer(const char* status, const char* file, qint64 progress = 40)
{
    return bj::object{{"history_detail",
                       bj::object{{"_id", "p1"},
                                  {"created_at", "2026-12-01T10:00:00Z"},
                                  {"working_status", status},
                                  {"excel_file", file},
                                  {"excel_file_name", "marks.xlsx"},
                                  {"progress", progress}}}};
}

int detailReads(const StandInService& service, const QString& path)
{
    int n = 0;
    for (const RecordedRequest& r : service.requests())
        n += r.path == path;
    return n;
}

struct Tracking {
    NetFixture f;
    QWidget window;
    QList<QUrl> opened;
    explicit Tracking(int pollMs = 60)
    {
        RetryDelay delay = [log = f.waits](std::chrono::milliseconds d) { return recordWait(log, d); };
        f.scope = std::make_unique<state::Scope>(std::vector<state::Override>{
            state::Override::value(retryDelayProvider.handle(), delay),
            state::Override::value(exportPollIntervalProvider.handle(), std::chrono::milliseconds(pollMs))});
        ui::OpenUrlDocs::setBrowserForTests([this](const QUrl& u) { opened << u; });
        window.resize(1200, 800);
        window.show();
    }
    ~Tracking() { ui::OpenUrlDocs::setBrowserForTests({}); }
};

}  // namespace

class TestExportViews : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void statusWords_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("tone");
        const int completed = int(StatusTone::completed), processing = int(StatusTone::processing),
                  failed = int(StatusTone::failed), waiting = int(StatusTone::waiting),
                  neutral = int(StatusTone::neutral);
        QTest::newRow("empty") << u"  "_s << u"Pending"_s << neutral;
        QTest::newRow("completed with errors: the orders differ") << u"completed_with_errors"_s << u"Failed"_s
                                                                   << completed;
        QTest::newRow("unknown words capitalised") << u"IN_QUEUE"_s << u"In Queue"_s << neutral;
        QTest::newRow("failed") << u"Export_FAILED"_s << u"Failed"_s << failed;
        QTest::newRow("processing") << u"processing"_s << u"Processing"_s << processing;
        QTest::newRow("fetching") << u"FETCHING_ROWS"_s << u"Fetching"_s << waiting;
        QTest::newRow("pending") << u"pending"_s << u"Pending"_s << waiting;
        QTest::newRow("completed") << u"Completed"_s << u"Completed"_s << completed;
    }
    void statusWords()
    {
        QFETCH(QString, status);
        QFETCH(QString, label);
        QFETCH(int, tone);
        QCOMPARE(statusLabel(status), label);
        QCOMPARE(int(statusTone(status)), tone);
    }

    void cardProgress_data()
    {
        QTest::addColumn<qint64>("progress");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("pill");
        QTest::addColumn<bool>("row");
        QTest::addColumn<int>("percent");
        QTest::newRow("150 is complete") << qint64(150) << u"processing"_s << u"Completed"_s << false << 100;
        QTest::newRow("-5 shows 0") << qint64(-5) << u"processing"_s << u"Processing"_s << true << 0;
        QTest::newRow("100 while processing") << qint64(100) << u"processing"_s << u"Completed"_s << false << 100;
    }
    void cardProgress()
    {
        QFETCH(qint64, progress);
        QFETCH(QString, status);
        QFETCH(QString, pill);
        QFETCH(bool, row);
        QFETCH(int, percent);
        MasterDataExportUi card(process(progress, status), {});
        QCOMPARE(card.pillLabel(), pill);
        QCOMPARE(card.progressShown(), row);
        QCOMPARE(card.percentShown(), percent);
        QCOMPARE(card.titleText(), u"Unnamed export file"_s);
        QVERIFY(!card.downloadShown());
        // The statistics stay shown after the card is laid out.
        card.resize(700, 160);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        QCOMPARE(card.findChild<ui::StyledLabel*>(u"value"_s)->text(), u"0"_s);
        // Even 0 % shows a stub of twice the height.
        QCOMPARE(ExportProgressBar::fillWidth(percent / 100.0, 8, 200), percent == 0 ? 16.0 : percent * 2.0);
        QCOMPARE(formatDateTime(QDateTime(QDate(2026, 12, 1), QTime(15, 5), Qt::LocalTime)),
                 u"01 Dec 2026, 03:05 PM"_s);
    }

    // The detail body keeps the service's status word, shows the done
    // indicator from 100 % and the error section only with both a count and
    // rows.
    void detailBody_data()
    {
        QTest::addColumn<QByteArray>("detail");
        QTest::addColumn<QString>("pill");
        QTest::addColumn<bool>("done");
        QTest::addColumn<bool>("errors");
        QTest::newRow("100 while processing")
            << QByteArray(R"({"_id":"p","created_at":"2026-12-01T10:00:00Z","working_status":"processing","progress":100})")
            << u"Processing"_s << true << false;
        QTest::newRow("count without rows")
            << QByteArray(R"({"_id":"p","created_at":"2026-12-01T10:00:00Z","progress":20,"error_count":3})")
            << u"Pending"_s << false << false;
        QTest::newRow("rows without a count")
            << QByteArray(R"({"_id":"p","created_at":"2026-12-01T10:00:00Z","error_rows":[{"row_number":2}]})")
            << u"Pending"_s << false << false;
        QTest::newRow("rows and a count")
            << QByteArray(R"({"_id":"p","created_at":"2026-12-01T10:00:00Z","error_count":1,
                              "error_rows":[{"row_number":2,"column":"Name","value":12.0,"message":""}]})")
            << u"Pending"_s << false << true;
    }
    void detailBody()
    {
        QFETCH(QByteArray, detail);
        QFETCH(QString, pill);
        QFETCH(bool, done);
        QFETCH(bool, errors);
        ExportHistoryDetailBody body(fromJson<MasterDataExportDetail>(json::parse(detail.toStdString())));
        QCOMPARE(body.findChild<StatusPill*>(u"detailStatus"_s)->label(), pill);
        QCOMPARE(body.findChild<QWidget*>(u"done-indicator"_s) != nullptr, done);
        QCOMPARE(body.errorSectionShown(), errors);
        if (errors) {
            QStringList values;
            for (auto* l : body.findChildren<ui::StyledLabel*>(u"errorValue"_s))
                values << l->fullText();
            QCOMPARE(values, (QStringList{u"Name"_s, u"12"_s, u"--"_s}));
        }
        QCOMPARE(detailDialogMaxSize({1000, 800}).width(), 900.0);
        QCOMPARE(infoTileWidth(600), 240.0);
        QCOMPARE(infoTileWidth(1100), 420.0);
    }

    // The dialog reads the detail path of the flow that started the export,
    // again on every tick, and opens the file once its link arrives.
    void trackingOpensTheFile()
    {
        Tracking t;
        const QString path = u"api/v3/library/export/history/p1/detail/query"_s;
        t.f.service.on("GET", path, Reply::json(200, detailAnswer("processing", "")));
        auto run = trackingIdExportProcess(&t.window, *t.f.scope, u"p1"_s, u"Library"_s);
        QTRY_VERIFY(detailReads(t.f.service, path) >= 3);
        QVERIFY(t.opened.isEmpty());
        t.f.service.on("GET", path, Reply::json(200, detailAnswer("completed", "exports/marks.xlsx", 100)));
        QCoro::waitFor(std::move(run));
        QCOMPARE(t.opened.size(), 1);
        QVERIFY(t.opened.first().toString().endsWith(u"exports/marks.xlsx"_s));
        for (const RecordedRequest& r : t.f.service.requests())
            QCOMPARE(r.path, path);
        const int reads = detailReads(t.f.service, path);
        QTest::qWait(200);
        QCOMPARE(detailReads(t.f.service, path), reads);  // no more polling
    }

    // A failed export stops the polling and keeps its card; closing the
    // dialog stops a running poll.
    void trackingStops()
    {
        Tracking t;
        const QString path = u"api/v3/subject/export/history/p1/detail/query"_s;
        t.f.service.on("GET", path, Reply::json(200, detailAnswer("export_failed", "")));
        auto failed = trackingIdExportProcess(&t.window, *t.f.scope, u"p1"_s, u"Subject"_s);
        TrackingExportContent* content = nullptr;
        QTRY_VERIFY((content = t.window.findChild<TrackingExportContent*>()) != nullptr);
        QTRY_VERIFY(content->findChild<MasterDataExportUi*>() != nullptr);
        QTRY_VERIFY(!content->isPolling());
        const int reads = detailReads(t.f.service, path);
        QTest::qWait(250);
        QCOMPARE(detailReads(t.f.service, path), reads);
        QCOMPARE(content->findChild<MasterDataExportUi*>()->pillLabel(), u"Failed"_s);
        t.window.findChild<ui::Modal*>()->tapBarrier();
        QCoro::waitFor(std::move(failed));

        t.f.service.on("GET", path, Reply::json(200, detailAnswer("processing", "")));
        t.f.scope->invalidate(getExportOneDataProvider);
        auto closed = trackingIdExportProcess(&t.window, *t.f.scope, u"p1"_s, u"Subject"_s);
        QTRY_VERIFY(detailReads(t.f.service, path) >= reads + 2);
        t.window.findChild<ui::Modal*>()->dismiss();
        QCoro::waitFor(std::move(closed));
        QTest::qWait(50);
        const int after = detailReads(t.f.service, path);
        QTest::qWait(250);
        QCOMPARE(detailReads(t.f.service, path), after);
        QVERIFY(t.opened.isEmpty());
    }

    // Closing gives none; a row gives its batch's id.
    void universalBatchPicker()
    {
        Tracking t;
        t.f.service.on("GET", u"api/v2/ins/i1/all/universal/batch/query"_s,
                       Reply::json(200, json::parse(std::string_view(R"({"all_batch":[{"_id":"u1","batchName":"2026-27"},
                                                                     {"_id":"u2","batchName":"2027-28"}]})"))));
        auto closedRun = selectUniversalBatchPop(&t.window, *t.f.scope, u"i1"_s);
        QTRY_VERIFY(t.window.findChildren<ui::CommentHoverTile*>(u"batchRow"_s).size() == 2);
        t.window.findChild<ui::Modal*>()->tapBarrier();
        QVERIFY(!QCoro::waitFor(std::move(closedRun)));

        auto chosenRun = selectUniversalBatchPop(&t.window, *t.f.scope, u"i1"_s);
        QTRY_VERIFY(t.window.findChildren<ui::CommentHoverTile*>(u"batchRow"_s).size() == 2);
        auto* second = t.window.findChildren<ui::CommentHoverTile*>(u"batchRow"_s).at(1);
        QTest::mouseClick(second, Qt::LeftButton);
        QCOMPARE(QCoro::waitFor(std::move(chosenRun)).value_or(QString()), u"u2"_s);
    }

    void compensatoryOffAcrossTheYearEnd()
    {
        QCOMPARE(office_formats::compensatoryOffDates(QDate(2026, 12, 30), QDate(2027, 1, 2)),
                 (QStringList{u"30/12/2026"_s, u"31/12/2026"_s, u"01/01/2027"_s, u"02/01/2027"_s}));
        QCOMPARE(office_formats::weekdayName(QDate(2027, 1, 1)), u"Friday"_s);
    }

    void replacementStaffSearch()
    {
        const auto rows = fromJsonList<ReplaceStList>(json::parse(std::string_view(R"([
            {"_id":"t1","staffFirstName":"Abhay","staffLastName":"Kulkarni","staffROLLNO":"CD-4"},
            {"_id":"t2","staffFirstName":"Cdric","staffMiddleName":"Ab","staffLastName":"Rao"},
            {"_id":"t3","staffFirstName":"Abhay","staffLastName":"Joshi"}])")));
        GetReplaceStaffList list([rows]() -> QCoro::Task<std::vector<ReplaceStList>> { co_return rows; });
        QTRY_VERIFY(!list.state().isLoading());
        list.search(u"  ab  CD "_s);
        QStringList ids;
        for (const ReplaceStList& r : *list.state().data)
            ids << r.id;
        QCOMPARE(ids, (QStringList{u"t1"_s, u"t2"_s}));
    }
};

QTEST_MAIN(TestExportViews)
#include "tst_export_views.moc"
