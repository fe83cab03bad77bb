#include "core/json/json.h"

#include <QTest>

using namespace vantel;

class TestJson : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Numbers with a fraction or exponent read as the nearest double, so that
    // what the writer puts out reads back the same; numbers past the range
    // of a double are refused (they would come back as Infinity or NaN, which
    // the writer puts into text no JSON reader takes).
    void numbers_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("written");  // or "error: " and the message

        QTest::newRow("largest double") << QByteArray("[1.7976931348623157e308,-1.7976931348623157e308]")
                                        << "[1.7976931348623157E308,-1.7976931348623157E308]";
        QTest::newRow("nearest double, large") << QByteArray("2.2222222222022223E27") << "2.2222222222022223E27";
        QTest::newRow("nearest double, many digits")
            << QByteArray("1.222222222222222222222222222222222222222222222222") << "1.2222222222222223E0";
        QTest::newRow("whole numbers stay whole") << QByteArray("[-9223372036854775808,18446744073709551615]")
                                                  << "[-9223372036854775808,18446744073709551615]";
        QTest::newRow("underflow reads as zero") << QByteArray("[1e-400,-1e-400]") << "[0E0,-0E0]";
        QTest::newRow("zero with a huge exponent") << QByteArray("0e4411") << "0E0";
        QTest::newRow("exponent past the range") << QByteArray("1e400") << "error: exponent overflow";
        QTest::newRow("negative past the range") << QByteArray("-1e309") << "error: exponent overflow";
        QTest::newRow("digits past the range") << QByteArray("1" + QByteArray(400, '0') + ".5")
                                               << "error: exponent overflow";
        QTest::newRow("deep in an answer") << QByteArray(R"({"a":[1,{"b":[2.5,1e999]}]})")
                                           << "error: exponent overflow";
        QTest::newRow("malformed as before") << QByteArray("[1,]") << "error: syntax error";
        QTest::newRow("text after the value") << QByteArray("1.5 x") << "error: extra data";
    }

    void numbers()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, written);

        boost::json::value v;
        std::string error;
        const bool ok = json::tryParse(json::view(text), v, &error);
        if (written.startsWith("error: ")) {
            QVERIFY(!ok);
            QVERIFY(v.is_null());
            QCOMPARE(QString::fromStdString(error), written.mid(7));
            QVERIFY_THROWS_EXCEPTION(boost::system::system_error, json::parse(text));
        } else {
            QVERIFY2(ok, error.c_str());
            QCOMPARE(QString::fromStdString(json::serialize(v)), written);
            QCOMPARE(json::parse(json::serialize(v)), v);
        }
    }
};

QTEST_GUILESS_MAIN(TestJson)
#include "tst_json.moc"
