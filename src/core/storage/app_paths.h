#pragma once

#include <QString>

namespace vantel::AppPaths {

// The program's data folder: $VANTEL_DATA_DIR when set (throwaway profiles,
// tests), else the platform's application data folder. Created owner-only.
QString dataDir();
// Overrides the folder for this process (tests).
void setDataDir(const QString& dir);
// Creates `dir` and any missing parents owner-only (0700) from the start, and
// restricts an existing `dir` to the owner.
bool ensurePrivateDir(const QString& dir);
// Restricts an existing file to the owner (0600).
void restrictFile(const QString& path);
// Replaces the file at `path` with `bytes` in one step: a new owner-only
// (0600) file next to it is written, flushed to disk and renamed over it, so
// readers see the old or the new content, never a part, and nobody else can
// read it at any moment.
bool writePrivateFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

}  // namespace vantel::AppPaths
