// The shared date and time texts: relative ages, dates in words, clock times
// and day/month/year dates.

#include "core/format/date_time_format.h"

#include <QTest>

using namespace vantel;

class TestDateTimeFormat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void timeAgo_data()
    {
        QTest::addColumn<QString>("timestamp");  // local time unless it has a zone
        QTest::addColumn<qint64>("ageSeconds");
        QTest::addColumn<QString>("shown");
        QTest::newRow("30 s") << "2024-03-07T10:00:00" << qint64(30) << "30 sec";
        QTest::newRow("1 s") << "2024-03-07T10:00:00" << qint64(1) << "now";
        QTest::newRow("future") << "2024-03-07T10:00:00" << qint64(-3600) << "now";
        QTest::newRow("59:59") << "2024-03-07T10:00:00" << qint64(3599) << "59 min";
        QTest::newRow("one hour") << "2024-03-07T10:00:00" << qint64(3600) << "1 hr";
        QTest::newRow("23:59") << "2024-03-07T10:00:00" << qint64(23 * 3600 + 59 * 60) << "23 hr";
        QTest::newRow("36 h in October") << "2024-10-07T10:00:00" << qint64(36 * 3600) << "07 Oct";
        QTest::newRow("3 days in March") << "2024-03-07T10:00:00" << qint64(3 * 86400) << "7 Mar 2024";
        QTest::newRow("fraction and zone") << "2024-03-07T10:00:00.123456Z" << qint64(300) << "5 min";
    }
    void timeAgo()
    {
        QFETCH(QString, timestamp);
        QFETCH(qint64, ageSeconds);
        QFETCH(QString, shown);
        const auto moment = parseServiceTimestamp(timestamp);
        QVERIFY(moment);
        QCOMPARE(displayTimeAgoFromTimestamp(timestamp, moment->addSecs(ageSeconds)), shown);
    }

    // A value that is not a date shows as it came instead of failing the page.
    void timeAgoOfNoDate()
    {
        for (const char* bad : {"", "yesterday", "2024-13-40", "null"})
            QCOMPARE(displayTimeAgoFromTimestamp(QString::fromLatin1(bad)), QString::fromLatin1(bad));
    }

    void dateInWords_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("words");
        QTest::newRow("2000") << QDate(2000, 1, 1) << "First January Two Thousand";
        QTest::newRow("2019") << QDate(2019, 12, 31) << "Thirty-First December Two Thousand Nineteen";
        QTest::newRow("2020") << QDate(2020, 2, 2) << "Second February Two Thousand Twenty";
        QTest::newRow("2024") << QDate(2024, 3, 5) << "Fifth March Two Thousand Twenty Four";
        QTest::newRow("1947") << QDate(1947, 8, 15) << "Fifteenth August One Nine Four Seven";
        QTest::newRow("2031") << QDate(2031, 6, 22) << "Twenty-Second June Two Thousand Thirty One";
    }
    void dateInWords()
    {
        QFETCH(QDate, date);
        QFETCH(QString, words);
        QCOMPARE(formatDateTimeToWords(date), words);
    }

    void clockAndDayMonthYear()
    {
        QCOMPARE(ui::MyUtils::formatTimeOfDay(QTime(0, 5)), QStringLiteral("12:05 Am"));
        QCOMPARE(ui::MyUtils::formatTimeOfDay(QTime(12, 0)), QStringLiteral("12:00 Pm"));
        QCOMPARE(ui::MyUtils::formatTimeOfDay(QTime(13, 7)), QStringLiteral("01:07 Pm"));
        QCOMPARE(ui::MyUtils::getOneDate(QStringLiteral("2024-03-05")), QStringLiteral("05/03/2024"));
        // A UTC text keeps its UTC date.
        QCOMPARE(ui::MyUtils::getOneDate(QStringLiteral("2024-03-05T23:30:00.000Z")), QStringLiteral("05/03/2024"));
        QCOMPARE(ui::MyUtils::getOneDate(QStringLiteral("2024-03-06T01:00:00+05:30")), QStringLiteral("05/03/2024"));
        QCOMPARE(ui::MyUtils::getOneDate(QStringLiteral("not a date")), QStringLiteral("not a date"));
    }
};

QTEST_GUILESS_MAIN(TestDateTimeFormat)
#include "tst_date_time_format.moc"
