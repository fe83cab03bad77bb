#include "core/files/file_names.h"

#include <QTest>

using namespace vantel;

class TestFileNames : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sanitizeFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");

        QTest::newRow("last dot splits") << "Fee receipt (final).v2.PDF" << "Fee_receipt_final_v2.PDF";
        QTest::newRow("no dot") << "report final" << "report_final";
        QTest::newRow("only a leading dot") << ".pdf" << ".pdf";
        QTest::newRow("safe name unchanged") << "my-file_v2.csv" << "my-file_v2.csv";
        QTest::newRow("underscore runs collapse") << "a___b.tar.gz" << "a_b_tar.gz";
        QTest::newRow("accented letters") << QStringLiteral("Résumé été.docx") << "R_sum_t_.docx";
        QTest::newRow("emoji") << QStringLiteral("😀😀.png") << "_.png";
        QTest::newRow("unix path") << "../../etc/passwd" << "_._etc_passwd";
        QTest::newRow("windows path") << "C:\\Users\\me\\fee.pdf" << "C_Users_me_fee.pdf";
        QTest::newRow("path hidden in the extension") << "a.x/../../b" << "a_x_._b";
        QTest::newRow("dot dot") << ".." << "_.";
        QTest::newRow("single dot") << "." << "file";
        QTest::newRow("empty") << "" << "file";
        QTest::newRow("control characters") << QStringLiteral("a\nb\t.t\x01xt") << "a_b_.t_xt";
        QTest::newRow("nul character") << QString::fromUtf16(u"a\u0000b.pdf", 7) << "a_b.pdf";
        QTest::newRow("device name") << "CON.txt" << "CON_.txt";
        QTest::newRow("device name lower case, no extension") << "nul" << "nul_";
        QTest::newRow("numbered device name") << "com1.log" << "com1_.log";
        QTest::newRow("longer than a device name") << "CONSOLE.txt" << "CONSOLE.txt";
        QTest::newRow("long stem") << QString(300, u'a') + ".pdf" << QString(196, u'a') + ".pdf";
        QTest::newRow("long extension") << "a." + QString(100, u'x') << "a." + QString(31, u'x');
    }

    void sanitizeFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const QString cleaned = vantel::sanitizeFileName(name);
        QCOMPARE(cleaned, expected);
        // Whatever came in, the result names one entry inside a folder.
        QVERIFY(!cleaned.isEmpty() && cleaned != "." && cleaned != "..");
        QVERIFY(cleaned.size() <= 200);
        for (const QChar c : cleaned)
            QVERIFY2(c.unicode() > 0x20 && c.unicode() < 0x7f && c != u'/' && c != u'\\' && c != u':', qPrintable(cleaned));
    }

    void uploadFileName()
    {
        QCOMPARE(vantel::uploadFileName("Fee receipt.pdf", 1700000000123), "1700000000123_Fee_receipt.pdf");
    }

    void mimeTypeForFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pdf") << "a.pdf" << "application/pdf";
        QTest::newRow("upper-case extension") << "photo.JPG" << "image/jpeg";
        QTest::newRow("workbook") << "marks.xlsx" << "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
        QTest::newRow("unknown extension") << "data.zzqq" << "application/octet-stream";
        QTest::newRow("no extension") << "README" << "application/octet-stream";
        QTest::newRow("only the last extension counts") << "backup.tar.gz" << "application/gzip";
    }

    void mimeTypeForFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(vantel::mimeTypeForFileName(name), expected);
    }

    void formatBytes_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << qint64(0) << "0 B";
        QTest::newRow("largest byte count") << qint64(1023) << "1023 B";
        QTest::newRow("one KB") << qint64(1024) << "1.0 KB";
        QTest::newRow("half rounds up") << qint64(1280) << "1.3 KB";
        QTest::newRow("1.5 KB") << qint64(1536) << "1.5 KB";
        QTest::newRow("just under a MB") << qint64(1048575) << "1024.0 KB";
        QTest::newRow("one MB") << qint64(1048576) << "1.0 MB";
        QTest::newRow("1.5 MiB") << qint64(1572864) << "1.5 MB";
        QTest::newRow("just under a GiB") << qint64(1073741823) << "1024.0 MB";
        QTest::newRow("one GiB stays in MB") << qint64(1073741824) << "1024.0 MB";
        QTest::newRow("5 GiB") << qint64(5368709120) << "5120.0 MB";
    }

    void formatBytes()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, expected);
        QCOMPARE(vantel::formatBytes(bytes), expected);
    }
};

QTEST_GUILESS_MAIN(TestFileNames)
#include "tst_file_names.moc"
