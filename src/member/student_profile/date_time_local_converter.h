#pragma once

#include "core/records/record.h"
#include "member/records/converters.h"

#include <QDateTime>

#include <optional>

namespace vantel {

// Date-times kept in UTC by the service and shown in local time. Reading: null,
// or a text that is blank after trimming, gives no date; other text is parsed
// as ISO-8601 and turned into local time (text that is not a date fails the
// read). Writing: no date is null, a date its UTC ISO-8601 text.
// Declare a field as Converted<DateTimeLocalConverter>.
struct DateTimeLocalConverter {
    using Value = QDateTime;

    static std::optional<QDateTime> fromJson(const boost::json::value& v)
    {
        if (v.is_null())
            return std::nullopt;
        const boost::json::string* s = v.if_string();
        if (!s)
            records::wrongType("date-time text", v);
        if (json::toQString(*s).trimmed().isEmpty())
            return std::nullopt;
        const QDateTime parsed = records::parseIsoDateTime(*s);
        if (!parsed.isValid())
            records::badDate(*s);
        return parsed.toLocalTime();
    }
    static boost::json::value toJson(const std::optional<QDateTime>& value)
    {
        if (!value || !value->isValid())
            return nullptr;
        return json::fromQString(records::formatIsoDateTime(value->toUTC()));
    }
};

}  // namespace vantel
