#pragma once

#include <QLoggingCategory>

namespace vantel {
// "vantel.update": checks, pip runs, the launch context, the update menu.
Q_DECLARE_LOGGING_CATEGORY(lcUpdate)
}  // namespace vantel
