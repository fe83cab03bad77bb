// The charges dialog before every online payment of a form, against the
// stand-in service, and the choice between paying online and at the counter.

#include "core/payment/paytm_v3_config.h"
#include "core/routing/router.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/display.h"
#include "core/ui/widgets/error_page.h"
#include "core/ui/widgets/modal.h"
#include "core/l10n/localization.h"
#include "forms/form_test_support.h"
#include "forms/pages/collection/form_collection_payment.h"
#include "support/net/net_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;

namespace {

const QString kChargesPath = u"api/v3/admission/one/institute/charges/ins1/query"_s;

// A window under a router on the fixture's scope, as a page sits.
struct Host {
    explicit Host(NetFixture& f)
    {
        window.resize(1200, 800);
        RouterConfig config;
        config.scope = f.scope.get();
        router = std::make_unique<Router>(std::move(config));
        window.setProperty("vantelRouter", QVariant::fromValue<QObject*>(router.get()));
        page = new QWidget(&window);
        window.show();
    }
    QWidget window;
    std::unique_ptr<Router> router;
    QWidget* page;
};

QStringList labelTexts(QWidget* in)
{
    QStringList texts;
    for (auto* l : in->findChildren<QLabel*>())
        texts << l->text();
    return texts;
}

ui::Modal* openModal(QWidget* window)
{
    const auto modals = window->findChildren<ui::Modal*>();
    return modals.isEmpty() ? nullptr : modals.last();
}

}  // namespace

class TestFormCollectionPayment : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What the dialog shows for each answer, and what it yields.
    void chargesDialog_data()
    {
        QTest::addColumn<QString>("instituteId");
        QTest::addColumn<QString>("answer");     // fixture file, "null" or "" (no request expected)
        QTest::addColumn<QString>("shows");      // object name of what the content shows
        QTest::addColumn<QString>("press");      // "makePayment" or "closeButton"
        QTest::addColumn<bool>("yields");
        QTest::newRow("no institute id") << QString() << QString() << u"noInstitute"_s << u"closeButton"_s << false;
        QTest::newRow("no charges record") << u"ins1"_s << u"null"_s << u"noCharges"_s << u"closeButton"_s << false;
        QTest::newRow("a record, paid") << u"ins1"_s << u"collection/charges.json"_s << u"chargesBox"_s
                                        << u"makePayment"_s << true;
        QTest::newRow("a record, closed") << u"ins1"_s << u"collection/charges.json"_s << u"chargesBox"_s
                                          << u"closeButton"_s << false;
    }
    void chargesDialog()
    {
        QFETCH(QString, instituteId);
        QFETCH(QString, answer);
        QFETCH(QString, shows);
        QFETCH(QString, press);
        QFETCH(bool, yields);
        NetFixture f;
        if (answer == u"null")
            f.service.on("GET", kChargesPath, Reply::json(200, boost::json::object{{"new_charges", nullptr}}));
        else if (!answer.isEmpty())
            f.service.on("GET", kChargesPath, Reply::json(200, formFixture(answer)));
        Host host(f);
        bool done = false;
        std::optional<NewCharges> result;
        const auto open = [&]() -> QCoro::Task<> {
            result = co_await showFormCollectipPayment(host.page, instituteId, 999);
            done = true;
        };
        auto task = open();
        QTRY_VERIFY(openModal(&host.window) && openModal(&host.window)->findChild<QWidget*>(shows));
        ui::Modal* modal = openModal(&host.window);
        const bool payable = bool(modal->findChild<QAbstractButton*>(u"makePayment"_s));
        QCOMPARE(payable, shows == u"chargesBox");
        if (shows == u"chargesBox") {
            // 3 % of 999 is 29.97, the maximum not applied; the terms stay ticked.
            QVERIFY(labelTexts(modal->findChild<QWidget*>(u"platformFee"_s)).join(QString()).contains(tx("rs") + u": 29.97"_s));
            auto* agree = modal->findChild<QCheckBox*>(u"agreeTerms"_s);
            QVERIFY(agree->isChecked());
            QTest::mouseClick(agree, Qt::LeftButton);
            QVERIFY(agree->isChecked());
            if (const QByteArray out = qgetenv("VANTEL_CHARGES_PNG"); !out.isEmpty() && press == u"makePayment") {
                QTest::qWait(300);
                host.window.grab().save(QString::fromLocal8Bit(out));
            }
        }
        if (press == u"makePayment")
            QTest::mouseClick(modal->findChild<QAbstractButton*>(press), Qt::LeftButton);
        else
            modal->findChild<QToolButton*>(press)->click();
        QTRY_VERIFY(done);
        QCOMPARE(result.has_value(), yields);
        if (yields) {
            QCOMPARE(result->id, u"ch1"_s);
            QCOMPARE(result->platformCharges.percentage, 3);
            QCOMPARE(result->transactionCharges.maximum, 20);
        }
        QCOMPARE(f.service.requests().size(), answer.isEmpty() ? 0 : 1);
    }

    // A failed load shows the error page; its retry asks again and shows the charges.
    void failedLoadRetries()
    {
        NetFixture f;
        f.service.on("GET", kChargesPath, Reply::json(500, boost::json::object{{"message", "down"}}));
        Host host(f);
        bool done = false;
        const auto open = [&]() -> QCoro::Task<> {
            co_await showFormCollectipPayment(host.page, u"ins1"_s, 500);
            done = true;
        };
        auto task = open();
        QTRY_VERIFY(openModal(&host.window) && openModal(&host.window)->findChild<ui::ErrorPage*>());
        QVERIFY(!openModal(&host.window)->findChild<QWidget*>(u"makePayment"_s));
        auto charges = formFixture(u"collection/charges.json"_s);
        charges.as_object()["new_charges"].as_object()["platform_charges"].as_object()["percentage"] = 2;
        f.service.on("GET", kChargesPath, Reply::json(200, charges));
        QTest::mouseClick(openModal(&host.window)->findChild<ui::ErrorPage*>()->retryButton(), Qt::LeftButton);
        QTRY_VERIFY(openModal(&host.window)->findChild<QWidget*>(u"platformFee"_s));
        // 2 % of 500 shows as 10.0.
        QVERIFY(labelTexts(openModal(&host.window)->findChild<QWidget*>(u"platformFee"_s)).join(QString()).contains(u": 10.0"_s));
        openModal(&host.window)->dismiss();
        QTRY_VERIFY(done);
    }

    void payAtCounter_data()
    {
        QTest::addColumn<QString>("tap");
        QTest::addColumn<QString>("choice");
        QTest::newRow("online") << u"payOnline"_s << u"Online"_s;
        QTest::newRow("at the counter") << u"payAtCounter"_s << u"Offline"_s;
        QTest::newRow("dismissed") << QString() << QString();
    }
    void payAtCounter()
    {
        QFETCH(QString, tap);
        QFETCH(QString, choice);
        QWidget window;
        window.resize(1000, 700);
        window.show();
        bool done = false;
        std::optional<QString> result;
        const auto open = [&]() -> QCoro::Task<> {
            result = co_await showOnlinePayAtCounter(&window);
            done = true;
        };
        auto task = open();
        QTRY_VERIFY(openModal(&window));
        if (tap.isEmpty())
            openModal(&window)->tapBarrier();
        else
            QTest::mouseClick(openModal(&window)->findChild<ui::CommentHoverTile*>(tap), Qt::LeftButton);
        QTRY_VERIFY(done);
        QCOMPARE(result.value_or(QString()), choice);
        QCOMPARE(result.has_value(), !choice.isEmpty());
    }
};

QTEST_MAIN(TestFormCollectionPayment)
#include "tst_form_collection_payment.moc"
