#pragma once

#include <QString>

namespace vantel::AppPaths {

// The program's data folder: $VANTEL_DATA_DIR when set (throwaway profiles,
// tests), else the platform's application data folder. Created owner-only.
QString dataDir();
// Overrides the folder for this process (tests).
void setDataDir(const QString& dir);
// Creates `dir` (and parents) and restricts it to the owner (0700).
bool ensurePrivateDir(const QString& dir);
// Restricts an existing file to the owner (0600).
void restrictFile(const QString& path);

}  // namespace vantel::AppPaths
