// The core's layers: an area may include only areas below it, and no core
// file includes a module (src/<area>/... outside src/core).

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTest>

namespace {

// Lowest first. Keep docs/ARCHITECTURE.md's list in step with this one.
const QStringList kLayers{
    QStringLiteral("log"),     QStringLiteral("module"),  QStringLiteral("json"),       QStringLiteral("async"),
    QStringLiteral("hooks"),   QStringLiteral("files"),   QStringLiteral("records"),    QStringLiteral("format"),
    QStringLiteral("env"),     QStringLiteral("state"),   QStringLiteral("session"),    QStringLiteral("storage"),
    QStringLiteral("l10n"),    QStringLiteral("layout"),  QStringLiteral("net"),        QStringLiteral("constant"),
    QStringLiteral("workbook"), QStringLiteral("pagination"), QStringLiteral("routing"), QStringLiteral("ui"),
    QStringLiteral("payment"), QStringLiteral("update"),  QStringLiteral("theme"),      QStringLiteral("app"),
};

}  // namespace

class TestLayering : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void includesRunDownwardOnly()
    {
        const QString core = QStringLiteral(VANTEL_SOURCE_DIR "/src/core");
        const QRegularExpression include(QStringLiteral("^#include \"([a-z_]+)/([a-z_0-9]+)/"),
                                         QRegularExpression::MultilineOption);
        QStringList faults;
        QDirIterator it(core, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString area = QDir(core).relativeFilePath(path).section(u'/', 0, 0);
            if (!kLayers.contains(area)) {
                faults << QStringLiteral("area not in the layer list: ") + area;
                continue;
            }
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(f.readAll());
            for (auto m = include.globalMatch(text); m.hasNext();) {
                const auto match = m.next();
                const QString where = QDir(core).relativeFilePath(path) + QStringLiteral(" includes ") + match.captured(1)
                    + u'/' + match.captured(2);
                if (match.captured(1) != u"core") {
                    faults << where + QStringLiteral(" (a module)");
                    continue;
                }
                const QString target = match.captured(2);
                if (target != area && kLayers.indexOf(target) > kLayers.indexOf(area))
                    faults << where + QStringLiteral(" (a higher layer)");
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestLayering)
#include "tst_layering.moc"
