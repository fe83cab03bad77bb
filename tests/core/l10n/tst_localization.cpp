#include "core/l10n/localization.h"
#include "support/l10n/translation_check.h"

#include <QFile>
#include <QKeySequence>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace vantel;

namespace {
void write(const QString& path, const QByteArray& text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}
}  // namespace

class TestLocalization : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every key the program uses or marks exists in English, Hindi and
    // Marathi, and the three languages carry the same keys.
    void everyUsedKeyIsTranslated()
    {
        const QStringList missing = test::missingTranslations(QStringLiteral(VANTEL_SOURCE_DIR "/src"),
                                                              QStringLiteral(VANTEL_SOURCE_DIR "/assets/localization"));
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    }

    // The check sees keys written in tables (TX) as well as looked up ones,
    // across module folders.
    void checkSeesTableKeys()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("src/mod"))));
        write(dir.filePath(QStringLiteral("src/mod/table.cpp")),
              R"(const Row rows[] = {{TX("row_title"), 1}}; auto t = tx("page_title");)");
        for (const char* module : {"core", "mod"})
            QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("l10n/") + QLatin1String(module))));
        for (const char* language : {"en", "hi", "mr"}) {
            const QString l = QLatin1String(language);
            write(dir.filePath(QStringLiteral("l10n/core/") + l + QStringLiteral(".json")), R"({"page_title":"x"})");
            write(dir.filePath(QStringLiteral("l10n/mod/") + l + QStringLiteral(".json")),
                  l == u"hi" ? "{}" : R"({"row_title":"y"})");
        }
        QCOMPARE(test::missingTranslations(dir.filePath(QStringLiteral("src")), dir.filePath(QStringLiteral("l10n"))),
                 QStringList{QStringLiteral("hi: row_title")});
    }

    // An "&" in a label is shown, not taken as a shortcut mark.
    void ampersandInLabelsStays()
    {
        QPushButton button;
        button.setText(escapeMnemonic(QStringLiteral("Terms & Conditions")));
        QVERIFY(QKeySequence::mnemonic(button.text()).isEmpty());
        QCOMPARE(button.text(), QStringLiteral("Terms && Conditions"));
    }
};

QTEST_MAIN(TestLocalization)
#include "tst_localization.moc"
