#pragma once

#include "core/records/record.h"

#include <QDateTime>

#include <optional>

namespace vantel {

// One visit of a member to the library: the entry and, once the visit is
// closed, the exit.
struct InOutHistory {
    VANTEL_RECORD(InOutHistory,
        (QString, id, "_id", required)
        (QString, historyLibrary, "library")
        (QString, inTime, "in_time")
        (qint64, hourIn24, "hour_in_24", required)
        (qint64, minuteIn, "minute_in", required)
        (qint64, secondIn, "second_in", required)
        (QString, isValid, "is_valid")
        (QString, date, "date")
        (QDateTime, createdAt, "created_at", required)
        (std::optional<qint64>, hourOut24, "hour_out_24")
        (std::optional<qint64>, minuteOut, "minute_out")
        (std::optional<QString>, outTime, "out_time")
        (std::optional<qint64>, secondOut, "second_out")
        (QString, totalSpentTime, "total_spent_time"));
};

}  // namespace vantel
