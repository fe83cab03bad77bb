#pragma once

// Where gallery pictures go: the build folder's "gallery" (or a sub-folder of
// it), made when missing, so reviewers find every picture in one place.

#include <QCoreApplication>
#include <QDir>
#include <QString>

namespace vantel::test {

inline QString galleryDir(const QString& sub = QString())
{
    QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../gallery");
    if (!sub.isEmpty())
        dir += u'/' + sub;
    QDir().mkpath(dir);
    return QDir(dir).absolutePath();
}

}  // namespace vantel::test
