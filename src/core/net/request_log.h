#pragma once

// One debug line per request on the category "vantel.net":
//   GET library/books?page=1&limit=20&search=*** -> 200 (35 ms)
// Headers and bodies are never logged. Query values are shown only for names
// known to be harmless (paging); every other value is "***", whatever its
// name: a one-time code or a phone number travels under many names.

#include "core/log/log.h"
#include "core/net/http_types.h"

namespace vantel {

// The path without its own query, then the query with values masked.
QString redactedTarget(const QString& path, const Query& query);

// Paths that carry a secret as a segment (an identity number the service
// wants in its path): the segment after a registered prefix shows as "***"
// in log lines and failure texts. Modules register theirs at load time.
void addSecretPathPrefix(const QString& prefix);
// The path with such segments masked.
QString redactedPath(const QString& path);
bool isHarmlessQueryName(QStringView name);

void logRequest(const HttpRequest& request, int status, const RequestFailure* failure, qint64 ms);

}  // namespace vantel
