#pragma once

// One debug line per request on the category "vantel.net":
//   GET library/books?page=1&limit=20 -> 200 (35 ms)
// Headers and bodies are never logged; query values whose names suggest a
// secret (password, token, otp, pin, secret, ...) are shown as "***".

#include "core/net/http_types.h"

#include <QLoggingCategory>

namespace vantel {

Q_DECLARE_LOGGING_CATEGORY(lcNet)

// The path without its own query, then the query with secret values masked.
QString redactedTarget(const QString& path, const Query& query);
bool isSecretName(QStringView name);

void logRequest(const HttpRequest& request, int status, const RequestFailure* failure, qint64 ms);

}  // namespace vantel
