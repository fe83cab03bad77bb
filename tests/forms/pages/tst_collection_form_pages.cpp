// A student's collection form against the stand-in service: what the preview
// shows and sends on each road (no fee, at the counter, online, a dialog
// closed, a fee that is not whole rupees, a failure), and the shared preview
// parts.

#include "institute/collection_form/service_collection_form.h"
#include "core/l10n/localization.h"
#include "core/payment/payment_pop.h"
#include "core/routing/router.h"
#include "core/storage/record_database.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/display.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/toast.h"
#include "forms/form_test_support.h"
#include "forms/pages/collection/collection_preview_parts.h"
#include "forms/pages/collection/preview_student_collection_form_page.h"
#include "forms/pages/collection/student_collection_fill_form_page.h"
#include "forms/render/section_renderer.h"
#include "routes/route_classes.h"
#include "support/net/net_fixture.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace {

const QString kWithFee = u"api/v2/form/s1/fill/a1/form"_s;
const QString kWithoutFee = u"api/v2/form/s1/fill/a1/form/without/fee/linking"_s;
const QString kPayment = u"api/v3/payment/phone/pe/generateTxnToken"_s;
const QString kCharges = u"api/v3/admission/one/institute/charges/ins1/query"_s;

FormSections sectionsWith(const std::function<void(bj::array&)>& change = {})
{
    bj::value v = formFixture(u"collection/sections.json"_s);
    if (change)
        change(v.as_array());
    return readSections(v);
}

bj::object& field(bj::array& sections, std::size_t s, std::size_t f)
{
    return sections[s].as_object()["form_checklist"].as_array()[f].as_object();
}

const QString kDetail = u"api/v3/admission/a1/application/query"_s;
const QString kForm = u"api/v3/form/dynamic/form/details/query"_s;

// The list of forms, then the fill page over it, then (given sections) the
// preview over that.
struct Opened {
    Opened(NetFixture& f, const std::optional<FormSections>& sections)
    {
        RouterConfig config;
        config.scope = f.scope.get();
        config.routes = {StudentCollectionFormRoutes::route()};
        config.initialLocation = u"/student-collection-form/s1"_s;
        router = std::make_unique<Router>(std::move(config));
        window.resize(1280, 900);
        window.setProperty("vantelRouter", QVariant::fromValue<QObject*>(router.get()));
        auto* view = router->widget();
        view->setParent(&window);
        view->resize(window.size());
        window.show();
        list = router->currentLocation();
        detach(pushed(router.get(), u"studentCollectionFillFormName"_s, {{u"appId"_s, u"a1"_s}}, {}), "fill");
        QCoreApplication::processEvents();
        if (!sections)
            return;
        detach(pushed(router.get(), u"studentCollectionPreviewFormName"_s, {{u"appId"_s, u"a1"_s}, {u"insId"_s, u"ins1"_s}},
                      std::vector<FormSection>(sections->begin(), sections->end())),
               "preview");
    }
    static QCoro::Task<> pushed(Router* r, QString name, QMap<QString, QString> query, std::any extra)
    {
        co_await r->pushNamed(name, {{u"sId"_s, u"s1"_s}}, query, std::move(extra));
    }
    PreviewStudentCollectionFormPage* page() const { return window.findChild<PreviewStudentCollectionFormPage*>(); }
    StudentCollectionFillFormPage* fill() const { return window.findChild<StudentCollectionFillFormPage*>(); }
    ui::Modal* modal() const
    {
        const auto all = window.findChildren<ui::Modal*>();
        return all.isEmpty() ? nullptr : all.last();
    }
    QStringList toasts() const
    {
        QStringList texts;
        for (auto* t : ui::visibleToasts(const_cast<QWidget*>(&window)))
            for (auto* l : t->findChildren<QLabel*>())
                texts << l->text();
        return texts;
    }
    QWidget window;
    std::unique_ptr<Router> router;
    QString list;
};

QList<RecordedRequest> sends(NetFixture& f)
{
    QList<RecordedRequest> out;
    for (const auto& r : f.service.requests())
        if (r.method != "GET")
            out << r;
    return out;
}

}  // namespace

class TestCollectionFormPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The form service opened the accounts database: close it before the
    // statics go.
    void cleanupTestCase() { DatabaseConfig::closeAll(); }
    void init() { setPaymentViewFactoryForTests([this](const QUrl& url) { m_loaded << url; return new QWidget; }); }
    void cleanup()
    {
        setPaymentViewFactoryForTests({});
        m_loaded.clear();
    }

    // The fee rows come from the answered fee fields of the visible sections
    // only, in order; an empty section and one whose controller's answer is
    // not among its values are hidden.
    void previewParts()
    {
        const FormSections sections = sectionsWith();
        QStringList visible;
        for (const FormSection& s : collectionVisibleSections(sections))
            visible << s.id;
        QCOMPARE(visible, (QStringList{u"s1"_s, u"s2"_s, u"s5"_s}));
        const auto rows = collectionFeeRows(collectionVisibleSections(sections));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.first().at("payable_amount").as_int64(), 500);
        QCOMPARE(PreviewStudentCollectionFormPage::submitLabel(rows), u"Rs. 500 Pay & Apply"_s);
        QCOMPARE(PreviewStudentCollectionFormPage::submitLabel({}), tx("apply"));
        // The scholarship section shows once its controller's answer is one of its values.
        const FormSections sc = sectionsWith([](bj::array& a) { field(a, 0, 1)["mainValue"] = "SC"; });
        QCOMPARE(collectionVisibleSections(sc).size(), 4);
    }

    void payableAmounts_data()
    {
        QTest::addColumn<QString>("amount");  // JSON
        QTest::addColumn<qint64>("rupees");    // -1: not payable
        QTest::newRow("whole") << u"500"_s << qint64(500);
        QTest::newRow("whole as a real") << u"500.0"_s << qint64(500);
        QTest::newRow("paise") << u"500.5"_s << qint64(-1);
        QTest::newRow("text") << u"\"500\""_s << qint64(-1);
        QTest::newRow("null") << u"null"_s << qint64(-1);
        QTest::newRow("huge real") << u"1e300"_s << qint64(-1);
    }
    void payableAmounts()
    {
        QFETCH(QString, amount);
        QFETCH(qint64, rupees);
        bj::object row{{"payable_amount", bj::parse(amount.toStdString())}};
        const std::optional<qint64> got = collectionPayableAmount(row);
        QCOMPARE(got.value_or(-1), rupees);
        QVERIFY(!collectionPayableAmount(bj::object{}));
    }

    // Each road: what is sent, the toast, and whether the pages were left.
    void submissionRoads_data()
    {
        QTest::addColumn<QString>("fee");        // the first fee row's amount (JSON); "" : no fee answered
        QTest::addColumn<QString>("way");        // payment method tile, "" dismiss
        QTest::addColumn<bool>("pay");           // press pay in the charges dialog (else close it)
        QTest::addColumn<int>("status");         // the service's status for the send
        QTest::addColumn<QString>("sent");       // path sent to, "" nothing
        QTest::addColumn<QString>("toast");      // a toast holding this text, "" none
        QTest::addColumn<bool>("leaves");        // back at the list
        QTest::newRow("no fee") << QString() << QString() << false << 200 << kWithoutFee << u"Success"_s << true;
        QTest::newRow("at the counter") << u"500"_s << u"payAtCounter"_s << false << 200 << kWithFee << u"Success"_s << true;
        QTest::newRow("counter fails") << u"500"_s << u"payAtCounter"_s << false << 500 << kWithFee
                                       << u"Report this Error"_s << false;
        QTest::newRow("online") << u"500"_s << u"payOnline"_s << true << 200 << kPayment
                                << u"https://pay.example.test/p/1"_s << false;
        QTest::newRow("online, charges closed") << u"500"_s << u"payOnline"_s << false << 200 << QString() << QString()
                                                << false;
        QTest::newRow("method dismissed") << u"500"_s << QString() << false << 200 << QString() << QString() << false;
        QTest::newRow("fee with paise") << u"500.5"_s << QString() << false << 200 << QString() << tx("sww") << false;
    }
    void submissionRoads()
    {
        QFETCH(QString, fee);
        QFETCH(QString, way);
        QFETCH(bool, pay);
        QFETCH(int, status);
        QFETCH(QString, sent);
        QFETCH(QString, toast);
        QFETCH(bool, leaves);
        NetFixture f;
        f.service.on("GET", kCharges, Reply::json(200, formFixture(u"collection/charges.json"_s)));
        const bj::value ok = status == 200 ? bj::value(bj::object{{"message", "Saved"}}) : bj::value(bj::object{{"message", "down"}});
        f.service.on("PATCH", kWithFee, Reply::json(status, ok));
        f.service.on("PATCH", kWithoutFee, Reply::json(status, ok));
        f.service.on("POST", kPayment,
                     Reply::json(status, bj::value(bj::object{{"response", bj::object{{"redirectUrl", "https://pay.example.test/p/1"}}}})));
        const FormSections sections = sectionsWith([&](bj::array& a) {
            if (fee.isEmpty()) {
                field(a, 0, 2)["mainValue"] = "";
                field(a, 1, 0)["mainValue"] = "";
            } else {
                field(a, 0, 2)["feesLinkingValue"].as_object()["payable_amount"] = bj::parse(fee.toStdString());
            }
        });
        Opened o(f, sections);
        QTRY_VERIFY(o.page());
        PreviewStudentCollectionFormPage* page = o.page();
        const QString preview = o.router->currentLocation();
        // The student's list of forms as its page holds it: a submission reloads it.
        const auto listKey = getAllCollectionFormsForStudentProvider(MasterRequired{u"s1"_s, std::nullopt, std::nullopt, std::nullopt});
        QObject listOwner;
        state::Watch<MasterPaginationPtr<StudentCollectionModel>> list;
        list.watch(*f.scope, listKey, &listOwner);
        const auto listBefore = *list;
        if (QTest::currentDataTag() == QByteArray("no fee")) {
            // Its first page: a student id as one segment, 20 rows a page.
            const auto s = MasterRequired{u"s/1"_s, u"bio"_s, std::nullopt, std::nullopt};
            state::Watch<MasterPaginationPtr<StudentCollectionModel>> other;
            other.watch(*f.scope, getAllCollectionFormsForStudentProvider(s), &listOwner);
            auto read = [&f]() -> std::optional<RecordedRequest> {
                for (const RecordedRequest& r : f.service.requests())
                    if (r.path.endsWith(u"/show/form"_s) && r.rawQuery.contains("bio"))
                        return r;
                return std::nullopt;
            };
            QTRY_VERIFY(read());
            QVERIFY2(read()->target.startsWith("/api/v2/form/s%2F1/show/form?"), read()->target.constData());
            QCOMPARE(read()->rawQuery, QByteArray("page=1&limit=20&search=bio"));
        }
        if (const QByteArray out = qgetenv("VANTEL_COLLECTION_PREVIEW_PNG");
            !out.isEmpty() && QTest::currentDataTag() == QByteArray("at the counter")) {
            QTest::qWait(300);
            o.window.grab().save(QString::fromLocal8Bit(out));
        }
        QTest::mouseClick(page->submitButton(), Qt::LeftButton);
        if (!fee.isEmpty() && fee != u"500.5") {
            QTRY_VERIFY(o.modal() && o.modal()->findChild<ui::CommentHoverTile*>(u"payOnline"_s));
            if (way.isEmpty())
                o.modal()->tapBarrier();
            else
                QTest::mouseClick(o.modal()->findChild<ui::CommentHoverTile*>(way), Qt::LeftButton);
            if (way == u"payOnline") {
                QTRY_VERIFY(o.modal() && o.modal()->findChild<QWidget*>(u"makePayment"_s));
                if (pay)
                    QTest::mouseClick(o.modal()->findChild<QAbstractButton*>(u"makePayment"_s), Qt::LeftButton);
                else
                    o.modal()->findChild<QToolButton*>(u"closeButton"_s)->click();
            }
        }
        if (!sent.isEmpty())
            QTRY_COMPARE(sends(f).size(), 1);
        if (!toast.isEmpty())
            QTRY_VERIFY(o.toasts().join(u'\n').contains(toast));
        QTRY_VERIFY(leaves || !page->submitButton()->busy());
        const QList<RecordedRequest> all = sends(f);
        QCOMPARE(all.size(), sent.isEmpty() ? 0 : 1);
        if (toast.isEmpty())
            QVERIFY(o.toasts().isEmpty());
        if (!sent.isEmpty()) {
            const RecordedRequest& r = all.first();
            QCOMPARE(r.path, sent);
            const bj::object& body = r.body.as_object();
            if (sent == kWithFee)
                QCOMPARE(body.at("fees").at("payable_amount").as_int64(), 500);  // the first row, not 700
            if (sent == kWithoutFee)
                QVERIFY(!body.contains("fees"));
            if (sent == kPayment) {
                QCOMPARE(body.at("type").as_string(), "STUDENT_SIDE_DATA_COLLECTION");
                QCOMPARE(body.at("amount").as_int64(), 500);
                QCOMPARE(body.at("charge").at("num_platform_percent").as_int64(), 3);
                QTRY_COMPARE(m_loaded.size(), 1);
                QCOMPARE(m_loaded.first(), QUrl(u"https://pay.example.test/p/1"_s));
            }
        }
        if (leaves)
            QTRY_COMPARE(o.router->currentLocation(), o.list);
        else
            QCOMPARE(o.router->currentLocation(), preview);
        QCOMPARE(*list != listBefore, leaves);
    }

    // The fill page's gates: no admission department, a closed application,
    // and a missing apply link that counts as open.
    void fillPageGates_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("shows");  // object name
        QTest::addColumn<QString>("text");
        QTest::newRow("no admission department") << u"departments"_s << u"noAdmission"_s << u"No Admission Id Found"_s;
        QTest::newRow("closed") << u"closed"_s << u"applicationClosed"_s
                                << u"Hostel and Transport Form 2026 Application Closed"_s;
        QTest::newRow("no apply link") << u"link"_s << u"collectionFormView"_s << QString();
    }
    void fillPageGates()
    {
        QFETCH(QString, change);
        QFETCH(QString, shows);
        QFETCH(QString, text);
        NetFixture f;
        bj::value detail = formFixture(u"collection/application.json"_s);
        bj::object& one = detail.as_object()["oneApply"].as_object();
        if (change == u"departments")
            one["institute"].as_object()["admissionDepart"] = bj::array();
        else if (change == u"closed")
            one["site_apply_link"] = "Closed";
        else
            one.erase("site_apply_link");
        f.service.on("GET", kDetail, Reply::json(200, detail));
        f.service.on("GET", kForm, Reply::json(200, bj::object{{"app_form", formFixture(u"collection/sections.json"_s)}}));
        Opened o(f, std::nullopt);
        QTRY_VERIFY(o.fill() && o.fill()->findChild<QWidget*>(shows));
        if (!text.isEmpty())
            QCOMPARE(o.fill()->findChild<QLabel*>(shows)->text(), text);
        else
            QTRY_COMPARE(o.fill()->formView()->shownSections().size(), 3);
    }

    // Sections appear and disappear with their controller's answer; preview
    // opens the preview with a snapshot of every section, hidden ones too.
    void fillPageToPreview()
    {
        NetFixture f;
        f.service.on("GET", kDetail, Reply::json(200, formFixture(u"collection/application.json"_s)));
        f.service.on("GET", kForm, Reply::json(200, bj::object{{"app_form", formFixture(u"collection/sections.json"_s)}}));
        Opened o(f, std::nullopt);
        QTRY_VERIFY(o.fill() && o.fill()->formView() && o.fill()->formView()->shownSections().size() == 3);
        if (const QByteArray out = qgetenv("VANTEL_COLLECTION_FILL_PNG"); !out.isEmpty()) {
            QTest::qWait(300);
            o.window.grab().save(QString::fromLocal8Bit(out));
        }
        const ApplicationFormKey key{u"ins1"_s, u"adm1"_s, u"a1"_s, u"s1"_s};
        auto holder = f.scope->read(getDynamicStudentApplicationFormProvider(key));
        holder->updateData(u"s1"_s, u"f_cat"_s, u"SC"_s);
        QTRY_COMPARE(o.fill()->formView()->shownSections().size(), 4);
        holder->updateData(u"s1"_s, u"f_cat"_s, u"OBC"_s);
        QTRY_COMPARE(o.fill()->formView()->shownSections().size(), 3);
        holder->updateData(u"s1"_s, u"f_cat"_s, u"ST"_s);
        QTRY_COMPARE(o.fill()->formView()->shownSections().size(), 4);
        QTest::mouseClick(o.fill()->formView()->previewButton(), Qt::LeftButton);
        QTRY_VERIFY(o.page());
        QVERIFY(o.router->currentLocation().contains(u"insId=ins1"_s));
        QVERIFY(o.router->currentLocation().contains(u"appId=a1"_s));
        // The preview's first fee row is still the first section's.
        QCOMPARE(o.page()->submitButton()->text(), u"Rs. 500 Pay & Apply"_s);
    }

    // A required field left empty keeps the fill page.
    void fillPageRequiredField()
    {
        NetFixture f;
        bj::value form = formFixture(u"collection/sections.json"_s);
        field(form.as_array(), 0, 0)["mainValue"] = "";
        f.service.on("GET", kDetail, Reply::json(200, formFixture(u"collection/application.json"_s)));
        f.service.on("GET", kForm, Reply::json(200, bj::object{{"app_form", form}}));
        Opened o(f, std::nullopt);
        QTRY_VERIFY(o.fill() && o.fill()->formView() && o.fill()->formView()->shownSections().size() == 3);
        const QString at = o.router->currentLocation();
        QTest::mouseClick(o.fill()->formView()->previewButton(), Qt::LeftButton);
        QTest::qWait(200);
        QVERIFY(!o.page());
        QCOMPARE(o.router->currentLocation(), at);
    }

private:
    QList<QUrl> m_loaded;
};

QTEST_MAIN(TestCollectionFormPages)
#include "tst_collection_form_pages.moc"
