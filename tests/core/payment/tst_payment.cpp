// Online payment: the checkout address, the token request bodies, the
// gateway choice, and the dialogs against the stand-in service (the web view
// replaced by a plain widget: no browser engine in the tests).

#include "core/env/app_env.h"
#include "core/payment/payment_pop.h"
#include "core/payment/paytm_v3_config.h"
#include "core/routing/router.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/toast.h"
#include "support/net/net_fixture.h"

#include <QTest>
#include <QToolButton>

using namespace vantel;
using namespace vantel::test;
namespace bj = boost::json;

namespace {

NewCharges charges()
{
    NewCharges c;
    c.platformCharges = {50, 2};
    c.transactionCharges = {30, 1};
    c.applicationCharges = 10;
    return c;
}

QStringList keysOf(const bj::object& o)
{
    QStringList keys;
    for (const auto& [k, v] : o)
        keys << QString::fromUtf8(k.data(), qsizetype(k.size()));
    return keys;
}

// Families standing in for the fee modules' lists: they count their builds.
int g_builds[7] = {};
template <int N>
const state::Family<int, QString>& countingFamily()
{
    static const state::Family<int, QString> f([](state::Ref&, const QString&) { return ++g_builds[N]; });
    return f;
}

// Finds the open payment modal's close button and presses it.
bool pressInModal(QWidget* window, const QString& button)
{
    for (auto* m : window->findChildren<ui::Modal*>())
        if (auto* b = m->findChild<QToolButton*>(button)) {
            b->click();
            return true;
        }
    return false;
}

// Whether a payment ended without a failure reaching its caller.
QCoro::Task<bool> endsWell(QCoro::Task<> t)
{
    try {
        co_await std::move(t);
        co_return true;
    } catch (...) {
        co_return false;
    }
}
bool endedWell(QCoro::Task<> t) { return QCoro::waitFor(endsWell(std::move(t))); }

}  // namespace

class TestPayment : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void checkoutAddress()
    {
        const QUrl url = paytmCheckoutUrl(QStringLiteral("https://pay.example.test/checkout"),
                                          QStringLiteral("https://gateway.example.test"), QStringLiteral("MID 1"),
                                          QStringLiteral("ORD&1"), QStringLiteral("tok+en/="), QStringLiteral("1500"));
        QCOMPARE(url.toString(QUrl::FullyEncoded),
                 QStringLiteral("https://pay.example.test/checkout?host=https%3A%2F%2Fgateway.example.test&mid=MID%201"
                                "&orderId=ORD%261&txnToken=tok%2Ben%2F%3D&amount=1500"));
        QStringList keys;
        for (const auto& [k, v] : QUrlQuery(url).queryItems())
            keys << k;
        QCOMPARE(keys, (QStringList{"host", "mid", "orderId", "txnToken", "amount"}));
    }

    void httpsOnly_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("host");
        QTest::newRow("plain http page") << "http://pay.example.test/checkout" << "https://gateway.example.test";
        QTest::newRow("plain http gateway") << "https://pay.example.test/checkout" << "http://gateway.example.test";
        QTest::newRow("file page") << "file:///tmp/checkout.html" << "https://gateway.example.test";
        QTest::newRow("script page") << "javascript:alert(1)" << "https://gateway.example.test";
        QTest::newRow("no host") << "https:///checkout" << "https://gateway.example.test";
    }
    void httpsOnly()
    {
        QFETCH(QString, page);
        QFETCH(QString, host);
        QVERIFY_THROWS_EXCEPTION(PaymentError, paytmCheckoutUrl(page, host, {}, {}, {}, {}));
    }

    void tokenRequestBodies()
    {
        GenerateMisFeesPaytmRequired mis;
        mis.payFlow = QStringLiteral("Exam_Fee");
        mis.insId = QStringLiteral("ins1");
        mis.amount = 1210;
        mis.amountnocharges = 1200;
        mis.examFormNo = QStringLiteral("  F-7 ");
        mis.flow = QStringLiteral("student");
        mis.generateMisStudentFee = bj::object{{"amount", 1200}, {"sid", "stu9"}, {"all_ofid", bj::array{}}, {"narration", "n"}};
        QVERIFY_THROWS_EXCEPTION(PaymentError, generateMisFeesBody(mis));  // no charges: nothing is sent
        mis.charges = charges();
        const bj::object body = generateMisFeesBody(mis);
        QCOMPARE(keysOf(body), (QStringList{"form_no", "amount", "amount_nocharges", "type", "isApk", "paidBy", "paidTo",
                                            "institute", "flow", "sid", "all_ofid", "narration", "error_multiple_modules",
                                            "moduleId", "charge"}));
        QCOMPARE(body.at("amount").as_int64(), 1200);  // the fee record's own amount
        QCOMPARE(body.at("form_no").as_string(), "F-7");
        QCOMPARE(body.at("paidBy").as_string(), "stu9");
        QCOMPARE(body.at("moduleId").as_string(), "");
        QVERIFY(body.at("error_multiple_modules").as_array().empty());
        QCOMPARE(bj::serialize(body.at("charge")),
                 std::string("{\"num_platform_percent\":2,\"num_platform_max\":50,\"num_trans_pecent\":1,\"num_trans_max\":30,\"num_app_max\":10}"));

        AdmissionPayRequiremenet ad;
        ad.newCharges = charges();
        ad.price = QStringLiteral("5000");
        ad.feeArr = {bj::object{{"appId", "a1"}, {"remain_fee", 5000}}};
        QCOMPARE(studentAdmissionBody(ad).at("type").as_string(), "Admission");
        ad.isHostel = true;
        const bj::object hostel = studentAdmissionBody(ad);
        QCOMPARE(hostel.at("type").as_string(), "Hostel");
        QCOMPARE(hostel.at("amount").as_string(), "5000");
        QCOMPARE(hostel.at("fee_arr").as_array().size(), size_t(1));
        QCOMPARE(hostel.at("isApk").as_string(), "DESKTOP");

        StudentCertRequired cert;
        cert.charges = charges();
        cert.price = 300;
        cert.withCharges = 290;
        cert.reason = QStringLiteral("Higher studies");
        const bj::object c = studentCertificateBody(cert);
        QCOMPARE(c.at("type").as_string(), "Certificate");
        QCOMPARE(c.at("amount_nocharges").as_int64(), 290);
        QCOMPARE(c.at("cert_content").as_string(), "Higher studies");
        QCOMPARE(c.at("name").as_string(), "");
    }

    void gatewayChoice()
    {
        // The other gateway whatever else the answer holds.
        const auto phonePe = readPaymentToken(json::parse(
            std::string_view("{\"open_portal\":\"PHONE_PE\",\"order\":\"o1\",\"response\":{\"redirectUrl\":\"https://r.example.test/p\",\"body\":{\"txnToken\":\"t\"}}}")));
        QVERIFY(phonePe.phonePe);
        QCOMPARE(phonePe.redirectUrl, QStringLiteral("https://r.example.test/p"));
        const auto paytm = readPaymentToken(json::parse(std::string_view("{\"order\":\"o1\",\"response\":{\"body\":{\"txnToken\":\"t1\"}}}")));
        QVERIFY(!paytm.phonePe);
        QCOMPARE(paytm.orderId, QStringLiteral("o1"));
        QCOMPARE(paytm.txnToken, QStringLiteral("t1"));
        for (const char* bad : {"{\"open_portal\":\"PHONE_PE\",\"response\":{}}", "{\"response\":{\"body\":{\"txnToken\":\"t\"}}}",
                                "{\"order\":\"o\"}", "[]"})
            QVERIFY_THROWS_EXCEPTION(PaymentError, readPaymentToken(json::parse(std::string_view(bad))));
    }

    // Against the stand-in service: the answer picks the dialog; closing it
    // refreshes the registered lists; the two quiet payments now say when
    // they could not start.
    void dialogsAgainstTheService()
    {
        NetFixture f;
        AppEnv env = AppEnv::instance();
        env.paytmHost = QStringLiteral("https://gateway.example.test");
        AppEnv::setInstance(env);
        QList<QUrl> shown;
        setPaymentViewFactoryForTests([&shown](const QUrl& url) {
            shown << url;
            return new QWidget;
        });
        for (int i = 0; i < 7; ++i)
            g_builds[i] = 0;
        registerPaymentRefreshedList(PaymentLists::studentAdmissionFees, countingFamily<0>().id());
        registerPaymentRefreshedList(PaymentLists::studentOtherFees, countingFamily<1>().id());
        registerPaymentRefreshedList(PaymentLists::otherOutstanding, countingFamily<5>().id());
        QWidget window;
        window.resize(1200, 800);
        RouterConfig config;
        config.scope = f.scope.get();
        Router router(std::move(config));
        window.setProperty("vantelRouter", QVariant::fromValue<QObject*>(&router));
        auto* page = new QWidget(&window);
        window.show();
        QObject watcher;
        f.scope->watch(countingFamily<0>()(QStringLiteral("s1")), &watcher);
        f.scope->watch(countingFamily<1>()(QStringLiteral("s1")), &watcher);
        f.scope->watch(countingFamily<5>()(QStringLiteral("k")), &watcher);

        auto payment = f.scope->read(paytmProvider);
        OtherFeesPaytmRequired other;
        other.charges = charges();
        other.amount = 750;
        other.studentId = QStringLiteral("stu1");
        f.service.on("POST", QStringLiteral("api/v3/payment/combined/generateTxnToken"),
                     Reply::json(200, json::parse(std::string_view("{\"open_portal\":\"PHONE_PE\",\"order\":\"x\",\"response\":{\"redirectUrl\":\"https://r.example.test/pay?id=1\",\"body\":{\"txnToken\":\"t\"}}}"))));
        auto run = payment->studentOtherFees(page, other);
        QTRY_COMPARE(shown.size(), 1);
        QCOMPARE(shown.first(), QUrl(QStringLiteral("https://r.example.test/pay?id=1")));
        QVERIFY(window.findChild<QWidget*>(QStringLiteral("phonePePaymentPop")));
        QVERIFY(!window.findChild<QWidget*>(QStringLiteral("paytmPaymentPop")));
        const auto sent = f.service.requests().last();
        QCOMPARE(sent.body.at("paidBy").as_string(), "stu1");
        QCOMPARE(sent.body.at("amount").as_int64(), 750);
        QVERIFY(pressInModal(&window, QStringLiteral("doneButton")));
        QVERIFY(endedWell(std::move(run)));
        QCOMPARE(g_builds[0], 2);  // rebuilt once on close
        QCOMPARE(g_builds[1], 2);
        QCOMPARE(g_builds[5], 2);  // the redirect dialog refreshes the other-fee lists too

        // The checkout page: five lists, the other-fee lists untouched.
        f.service.on("POST", QStringLiteral("api/v3/payment/combined/generateTxnToken"),
                     Reply::json(200, json::parse(std::string_view("{\"open_portal\":\"PAYTM\",\"order\":\"ORD1\",\"response\":{\"body\":{\"txnToken\":\"TK\"}}}"))));
        auto second = payment->studentOtherFees(page, other);
        QTRY_COMPARE(shown.size(), 2);
        QCOMPARE(QUrlQuery(shown.last()).queryItemValue(QStringLiteral("orderId")), QStringLiteral("ORD1"));
        QCOMPARE(QUrlQuery(shown.last()).queryItemValue(QStringLiteral("amount")), QStringLiteral("750"));
        QCOMPARE(QUrlQuery(shown.last()).queryItemValue(QStringLiteral("mid")), AppEnv::instance().paytm);
        QVERIFY(pressInModal(&window, QStringLiteral("closeButton")));
        QVERIFY(endedWell(std::move(second)));
        QCOMPARE(g_builds[0], 3);
        QCOMPARE(g_builds[5], 2);

        // A failed token request: the caller of this payment gets the failure ...
        f.service.on("POST", QStringLiteral("api/v3/payment/combined/generateTxnToken"), Reply::json(500, bj::object{{"message", "down"}}));
        QVERIFY(!endedWell(payment->studentOtherFees(page, other)));
        // ... and the collection request shows the red "sww" toast instead of nothing.
        CollectRequestRequired collect;
        collect.newCharges = charges();
        collect.price = QStringLiteral("100");
        QVERIFY(endedWell(payment->collectFeeRequestPay(page, collect)));
        QCOMPARE(ui::visibleToasts(&window).size(), 1);
        QCOMPARE(shown.size(), 2);  // no dialog opened
        setPaymentViewFactoryForTests({});
    }
};

QTEST_MAIN(TestPayment)
#include "tst_payment.moc"
