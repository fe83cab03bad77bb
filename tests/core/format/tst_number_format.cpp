// The one number text of the form pages: fees keep ".0" on a whole amount,
// point totals drop it, and neither ever shows float noise or an exponent.

#include "core/format/number_format.h"

#include <QTest>

#include <limits>

using namespace vantel;
using namespace Qt::StringLiterals;

class TestNumberFormat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void texts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("fee");
        QTest::addColumn<QString>("points");
        // The platform fee is percentage × amount ÷ 100.
        QTest::newRow("500 at 2 %") << 2.0 * 500 / 100 << u"10.0"_s << u"10"_s;
        QTest::newRow("999 at 3 %") << 3.0 * 999 / 100 << u"29.97"_s << u"29.97"_s;
        QTest::newRow("1 at 1 %") << 1.0 * 1 / 100 << u"0.01"_s << u"0.01"_s;
        QTest::newRow("nothing") << 0.0 << u"0.0"_s << u"0"_s;
        QTest::newRow("minus zero") << -0.0 << u"0.0"_s << u"0"_s;
        QTest::newRow("points 12") << 12.0 << u"12.0"_s << u"12"_s;
        QTest::newRow("points 12.5") << 12.5 << u"12.5"_s << u"12.5"_s;
        QTest::newRow("points 1.5 + 2") << 1.5 + 2 << u"3.5"_s << u"3.5"_s;
        QTest::newRow("negative") << -0.5 << u"-0.5"_s << u"-0.5"_s;
        // Shortest text that reads back as the same number, as any decimal
        // print of a double would show it.
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << u"0.30000000000000004"_s << u"0.30000000000000004"_s;
        QTest::newRow("large, no exponent") << 1e21 << u"1000000000000000000000.0"_s << u"1000000000000000000000"_s;
        QTest::newRow("small, no exponent") << 1e-7 << u"0.0000001"_s << u"0.0000001"_s;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << u"NaN"_s << u"NaN"_s;
        QTest::newRow("infinite") << -std::numeric_limits<double>::infinity() << u"-Infinity"_s << u"-Infinity"_s;
    }
    void texts()
    {
        QFETCH(double, value);
        QFETCH(QString, fee);
        QFETCH(QString, points);
        QCOMPARE(formNumberText(value), fee);
        QCOMPARE(formPointsText(value), points);
    }
};

QTEST_GUILESS_MAIN(TestNumberFormat)
#include "tst_number_format.moc"
