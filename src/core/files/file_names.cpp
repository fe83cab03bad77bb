#include "core/files/file_names.h"

#include <QMimeDatabase>
#include <QRegularExpression>
#include <QStringList>

namespace vantel {

namespace {

constexpr qsizetype kMaxNameLength = 200;
constexpr qsizetype kMaxExtensionLength = 32;  // dot included

bool isWindowsDeviceName(const QString& stem)
{
    static const QStringList names = [] {
        QStringList n{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"), QStringLiteral("NUL")};
        for (int i = 1; i <= 9; ++i) {
            n << QStringLiteral("COM%1").arg(i) << QStringLiteral("LPT%1").arg(i);
        }
        return n;
    }();
    return names.contains(stem, Qt::CaseInsensitive);
}

}  // namespace

QString sanitizeFileName(const QString& fileName)
{
    static const QRegularExpression unsafeChar(QStringLiteral("[^a-zA-Z0-9_-]"));
    static const QRegularExpression unsafeRun(QStringLiteral("[^a-zA-Z0-9_-]+"));
    static const QRegularExpression underscores(QStringLiteral("_+"));

    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    QString stem = dot < 0 ? fileName : fileName.left(dot);
    QString extension = dot < 0 ? QString() : fileName.mid(dot + 1);

    stem.replace(unsafeChar, QStringLiteral("_"));
    stem.replace(underscores, QStringLiteral("_"));
    // The extension is kept as typed, but only when it cannot carry a path:
    // "a.x/../../b" splits into the stem "a" and the extension "x/../../b".
    extension.replace(unsafeRun, QStringLiteral("_"));

    if (stem.isEmpty() && extension.isEmpty())
        return QStringLiteral("file");  // "", "." and names made only of a dot
    if (isWindowsDeviceName(stem))
        stem += QLatin1Char('_');

    QString suffix = dot < 0 ? QString() : QLatin1Char('.') + extension;
    suffix.truncate(kMaxExtensionLength);
    stem.truncate(kMaxNameLength - suffix.size());
    return stem + suffix;
}

QString uploadFileName(const QString& fileName, qint64 msecsSinceEpoch)
{
    return QString::number(msecsSinceEpoch) + QLatin1Char('_') + sanitizeFileName(fileName);
}

QString mimeTypeForFileName(const QString& fileName)
{
    // Only the extension counts: the database would also match whole names
    // such as "README" or "Makefile".
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot == fileName.size() - 1)
        return QStringLiteral("application/octet-stream");
    const QMimeType type =
        QMimeDatabase().mimeTypeForFile(QStringLiteral("file") + fileName.mid(dot), QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault())
        return QStringLiteral("application/octet-stream");
    return type.name();
}

QString formatBytes(qint64 bytes)
{
    if (bytes < 1024)
        return QString::number(bytes) + QStringLiteral(" B");
    const qint64 unit = bytes < 1048576 ? 1024 : 1048576;
    // Whole tenths, rounded half up, in integers so that no size is off by a
    // floating-point hair and no multiplication can overflow.
    const qint64 tenths = bytes / unit * 10 + ((bytes % unit) * 20 + unit) / (2 * unit);
    return QStringLiteral("%1.%2 %3")
        .arg(tenths / 10)
        .arg(tenths % 10)
        .arg(unit == 1024 ? QStringLiteral("KB") : QStringLiteral("MB"));
}

}  // namespace vantel
