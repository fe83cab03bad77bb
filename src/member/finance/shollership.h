#pragma once

// Records of the scholarship domain of the finance module. Names such as
// Student and FeeStructure repeat in other formats, so they live in their own
// namespace.

#include "core/records/record.h"

namespace vantel::shollership {

// An admission application: its id and name.
struct Application {
    VANTEL_RECORD(Application,
        (QString, id, "_id", required)
        (QString, applicationName, "applicationName", required));
};

}  // namespace vantel::shollership
