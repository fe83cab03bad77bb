#include "core/update/update_log.h"

namespace vantel {
Q_LOGGING_CATEGORY(lcUpdate, "vantel.update")
}  // namespace vantel
