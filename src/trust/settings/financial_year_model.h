#pragma once

#include "core/records/record.h"

#include <QDateTime>

namespace vantel {

// One financial year of a trust.
struct FinancialYearModel {
    VANTEL_RECORD(FinancialYearModel,
        (QString, id, "_id", required)
        (QString, yearName, "year_name")
        (QString, active, "active")
        (QDateTime, allYearCreatedAt, "created_at", required)
        (QDateTime, yearStart, "year_start", required)
        (QDateTime, yearEnd, "year_end", required)
        (QString, manageAdmin, "manage_admin")
        (QDateTime, createdAt, "createdAt", required)
        (QDateTime, updatedAt, "updatedAt", required));
};

}  // namespace vantel
