// Display texts and link flags of preview answers: conversions, the address
// pattern, caching until the session teardown empties the maps.

#include "core/app/restart.h"
#include "forms/preview/preview_text_cache.h"

#include <QCoro/QCoroTask>
#include <QTest>

using namespace vantel;
using namespace Qt::StringLiterals;

class TestPreviewTextCache : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { PreviewTextCache::clear(); }

    void displayValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("list of texts") << u"[\"Maths\",\"Physics\"]"_s << u"Maths, Physics"_s;
        QTest::newRow("list of mixed") << u"[1,\"a\",true]"_s << u"1, a, true"_s;
        QTest::newRow("empty list") << u"[]"_s << QString();
        QTest::newRow("object as stored") << u"{\"a\": 1}"_s << u"{\"a\": 1}"_s;
        QTest::newRow("number as stored") << u"12.50"_s << u"12.50"_s;
        QTest::newRow("not json") << u"Pune, India"_s << u"Pune, India"_s;
        QTest::newRow("broken list") << u"[\"a\","_s << u"[\"a\","_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void displayValue()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(PreviewTextCache::displayValue(text), shown);
        QCOMPARE(PreviewTextCache::displayValue(text), shown);  // from the map
    }

    void isUrl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("link");
        QTest::newRow("bare domain") << u"example.com"_s << true;
        QTest::newRow("https with path and query") << u"https://a-b.example.org/x/y.pdf?id=5&k=a%20b"_s << true;
        QTest::newRow("http") << u"http://sub.site.in"_s << true;
        QTest::newRow("one word") << u"hello"_s << false;
        QTest::newRow("space") << u"example .com"_s << false;
        QTest::newRow("one letter ending") << u"example.c"_s << false;
        QTest::newRow("ftp scheme") << u"ftp://example.com"_s << false;
        QTest::newRow("upper scheme") << u"HTTPS://example.com"_s << false;
        QTest::newRow("second line") << u"example.com\nevil.org"_s << false;
        QTest::newRow("empty") << QString() << false;
    }
    void isUrl()
    {
        QFETCH(QString, text);
        QFETCH(bool, link);
        QVERIFY(previewUrlRegex().isValid());
        QCOMPARE(PreviewTextCache::isUrl(text), link);
    }

    void eachTextOnceUntilTeardown()
    {
        PreviewTextCache::displayValue(u"[\"a\"]"_s);
        PreviewTextCache::displayValue(u"[\"a\"]"_s);
        PreviewTextCache::displayValue(u"b"_s);
        PreviewTextCache::isUrl(u"a.in"_s);
        QCOMPARE(PreviewTextCache::displayEntries(), 2);
        QCOMPARE(PreviewTextCache::linkEntries(), 1);
        QCoro::waitFor(SessionTeardown::run());
        QCOMPARE(PreviewTextCache::displayEntries(), 0);
        QCOMPARE(PreviewTextCache::linkEntries(), 0);
    }
};

QTEST_MAIN(TestPreviewTextCache)
#include "tst_preview_text_cache.moc"
