#include "core/l10n/localization.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace vantel;

class TestLocalization : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every key the code looks up exists in the English, Hindi and Marathi files.
    void everyUsedKeyIsTranslated()
    {
        const QRegularExpression use(QStringLiteral("\\btx\\(\\s*\"([^\"]+)\"\\s*\\)"));
        QSet<QString> used;
        QDirIterator it(QStringLiteral(VANTEL_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(f.readAll());
            for (auto m = use.globalMatch(text); m.hasNext();)
                used.insert(m.next().captured(1));
        }
        for (const QString& locale : Localization::supportedLocales()) {
            const QStringList keys = Localization::keys(locale);
            QVERIFY2(!keys.isEmpty(), qPrintable(locale));
            for (const QString& key : used)
                QVERIFY2(keys.contains(key), qPrintable(locale + QStringLiteral(": ") + key));
            // The three files carry the same keys.
            const QStringList english = Localization::keys(QStringLiteral("en"));
            QCOMPARE(QSet<QString>(keys.begin(), keys.end()), QSet<QString>(english.begin(), english.end()));
        }
    }
};

QTEST_GUILESS_MAIN(TestLocalization)
#include "tst_localization.moc"
