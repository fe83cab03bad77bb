#include "core/log/log.h"

namespace vantel {

Q_LOGGING_CATEGORY(lcNet, "vantel.net")
Q_LOGGING_CATEGORY(lcStorage, "vantel.storage")
Q_LOGGING_CATEGORY(lcApp, "vantel.app")
Q_LOGGING_CATEGORY(lcRouting, "vantel.routing")
Q_LOGGING_CATEGORY(lcState, "vantel.state")

}  // namespace vantel
