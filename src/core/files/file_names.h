#pragma once

#include <QString>

namespace vantel {

// A file name made safe to store, send or join to a folder: the part before
// the last "." keeps only ASCII letters, digits, "_" and "-" (other characters
// become "_", runs of "_" collapse into one); the extension keeps its dot and
// any letters, digits, "_" and "-" as they are. Path separators, "..", control
// characters and Windows device names cannot survive; an empty result becomes
// "file"; the result is at most 200 characters.
QString sanitizeFileName(const QString& fileName);

// The name under which an upload is stored: the time in milliseconds since the
// epoch, "_", and the cleaned file name.
QString uploadFileName(const QString& fileName, qint64 msecsSinceEpoch);

// The MIME type for a file name's extension, "application/octet-stream" when
// the extension is unknown.
QString mimeTypeForFileName(const QString& fileName);

// A file size as "512 B", "1.5 KB" or "12.0 MB" (one decimal, rounded half
// up); sizes of a gigabyte and more stay in MB.
QString formatBytes(qint64 bytes);

}  // namespace vantel
