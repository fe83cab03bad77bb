#include "core/storage/app_paths.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace vantel::AppPaths {

namespace {
QString& overrideDir()
{
    static QString dir;
    return dir;
}
}  // namespace

QString dataDir()
{
    QString dir = overrideDir();
    if (dir.isEmpty())
        dir = qEnvironmentVariable("VANTEL_DATA_DIR");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty())
        dir = QDir::homePath() + QStringLiteral("/.vantel");
    ensurePrivateDir(dir);
    return dir;
}

void setDataDir(const QString& dir) { overrideDir() = dir; }

bool ensurePrivateDir(const QString& dir)
{
    if (!QDir().mkpath(dir))
        return false;
    // mkpath creates 0755; the folder holds the session and the accounts.
    return QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void restrictFile(const QString& path)
{
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace vantel::AppPaths
