// Pictures of the export views (build/gallery): a module's export list page
// built through the page registry, its detail dialog, and the tracking
// dialog of a running export, with answers from the stand-in service.

#include "support/gallery/gallery_dir.h"
#include "support/net/net_fixture.h"

#include "core/routing/page_registry.h"
#include "core/routing/router.h"
#include "core/ui/widgets/modal.h"
#include "member/export/body_excel_export_process.h"
#include "member/export/export_detail_dialog.h"
#include "member/export/master_data_export_ui.h"
#include "member/export/tracking_id_export_process.h"
#include "member/service/office_providers.h"

#include <QDir>
#include <QTest>
#include <QToolButton>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;

namespace {

QString outDir() { return vantel::test::galleryDir(); }

const char* exportList = R"({"excel_arr":[
  {"_id":"e1","excel_file_name":"FY BSc marks.xlsx","excel_file":"exports/fy.xlsx","working_status":"completed",
   "total_records":120,"processed_records":120,"progress":100,"created_at":"2026-12-01T10:00:00Z"},
  {"_id":"e2","excel_file_name":"SY BSc attendance.xlsx","working_status":"processing","total_records":300,
   "processed_records":171,"progress":57,"created_at":"2026-12-02T09:30:00Z"},
  {"_id":"e3","excel_file_name":"","working_status":"completed_with_errors","total_records":80,
   "processed_records":77,"progress":96,"error_count":3,"created_at":"2026-12-03T16:45:00Z"},
  {"_id":"e4","excel_file_name":"Fee report.xlsx","working_status":"IN_QUEUE","progress":0,
   "created_at":"2026-12-04T08:05:00Z"}]})";

const char* detail = R"({"history_detail":{"_id":"e3","excel_type":"Subject Marks","excel_file_name":"TY BSc marks.xlsx",
  "working_status":"completed_with_errors","total_records":80,"processed_records":77,"progress":96,"error_count":2,
  "created_at":"2026-12-03T16:45:00Z","error_rows":[
   {"row_number":14,"column":"Roll No","value":null,"message":"Roll number missing"},
   {"row_number":31,"column":"Marks","value":112,"message":"Marks exceed the maximum of 100"}]}})";

}  // namespace

class TestGalleryMemberOffice : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void exportViews()
    {
        NetFixture f;
        f.service.on("GET", u"api/v3/subject/export/s1/excel/query"_s,
                     Reply::json(200, json::parse(std::string_view(exportList))));
        f.service.on("GET", u"api/v3/subject/export/history/*/detail/query"_s,
                     Reply::json(200, json::parse(std::string_view(detail))));

        QWidget window;
        window.resize(1300, 820);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        // The page as the router builds it, with the values its route rows give.
        RouterConfig config;
        config.scope = f.scope.get();
        config.initialLocation = u"/subject-export"_s;
        config.routes.push_back(routeWithBuilder(u"/subject-export"_s, u"Export"_s, [](const PageContext& c) {
            PageContext context = c;
            context.values.add({u"unitId"_s, u"s1"_s, u"s1"_s});
            context.values.add({u"kind"_s, u"Subject"_s, u"Subject"_s});
            return PageRegistry::build(u"ExcelProccessDataExportPage"_s, context);
        }));
        Router router(std::move(config));
        QWidget* page = router.widget();
        layout->addWidget(page);
        window.show();
        auto* body = page->findChild<export_view::BodyExcelExportProcess*>();
        QVERIFY(body);
        QTRY_COMPARE(body->cards().size(), 4);
        QTest::qWait(100);
        QVERIFY(window.grab().save(outDir() + u"/export-list.png"_s));

        body->cards().at(2)->findChild<QToolButton*>(u"viewDetails"_s)->click();
        QTRY_VERIFY(window.findChild<export_view::ExportHistoryDetailBody*>());
        QTest::qWait(100);
        QVERIFY(window.grab().save(outDir() + u"/export-detail.png"_s));
        window.findChild<ui::Modal*>()->dismiss();
        QTRY_VERIFY(!window.findChild<ui::Modal*>());

        auto tracking = export_view::trackingIdExportProcess(&window, *f.scope, u"e3"_s, u"Subject"_s);
        QTRY_VERIFY(window.findChild<export_view::TrackingExportContent*>());
        QTRY_VERIFY(window.findChild<export_view::TrackingExportContent*>()->findChild<export_view::MasterDataExportUi*>());
        QTest::qWait(100);
        QVERIFY(window.grab().save(outDir() + u"/export-tracking.png"_s));
        window.findChild<ui::Modal*>()->dismiss();
        QCoro::waitFor(std::move(tracking));
    }
};

QTEST_MAIN(TestGalleryMemberOffice)
#include "tst_gallery_member_office.moc"
