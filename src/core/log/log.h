#pragma once

// One logging category per area of the core; modules declare their own.
// Log lines never carry secrets, typed personal data or user ids.

#include <QLoggingCategory>

namespace vantel {

Q_DECLARE_LOGGING_CATEGORY(lcNet)      // "vantel.net": requests, answers, the pipeline
Q_DECLARE_LOGGING_CATEGORY(lcStorage)  // "vantel.storage": preferences, databases, keychain
Q_DECLARE_LOGGING_CATEGORY(lcApp)      // "vantel.app": start-up, restarts, background tasks
Q_DECLARE_LOGGING_CATEGORY(lcRouting)  // "vantel.routing": routes, redirects, pages
Q_DECLARE_LOGGING_CATEGORY(lcState)    // "vantel.state": providers and state holders

}  // namespace vantel
