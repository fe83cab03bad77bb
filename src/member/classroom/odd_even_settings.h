#pragma once

#include "core/records/record.h"

namespace vantel {

// Odd and even semester settings of a class: the half now active ("ODD" or
// "EVEN") and the labels of the two tabs.
struct OddEvenSettings {
    VANTEL_RECORD(OddEvenSettings,
        (QString, active, "active")
        (QString, evenTabName, "even_tab_name")
        (QString, oddTabName, "odd_tab_name"));
};

}  // namespace vantel
