#pragma once

#include "core/records/record.h"

namespace vantel {

// One semester's date range, dates written "dd/MM/yyyy".
struct SemDate {
    VANTEL_RECORD(SemDate,
        (QString, start, "start")
        (QString, end, "end"));
};

// A department's academic-tab settings, carried inside the department record.
struct AcademicSettings {
    VANTEL_RECORD(AcademicSettings,
        (QString, active, "active")
        (QString, evenTabName, "even_tab_name")
        (QString, oddTabName, "odd_tab_name"));
};

}  // namespace vantel
