#pragma once

#include <QDateTime>
#include <QString>

#include <string_view>

namespace vantel::records {

// ISO-8601 date-time text as the service sends it: "2024-01-05",
// "2024-01-05T10:20", "2024-01-05T10:20:30.123" ("T" or a space between date
// and time, any number of fraction digits, of which milliseconds are kept),
// optionally followed by "Z", "+05:30", "+0530" or "+05". Text with a zone gives
// a UTC time (which must fall in the years 1 to 9999, as the text must); text
// without one is a local time. Anything else gives an invalid QDateTime.
// Hand-written because QDateTime::fromString is several times slower on long
// lists and keeps an offset instead of converting to UTC.
QDateTime parseIsoDateTime(std::string_view text);

// ISO-8601 text in the value's own zone: "...Z" for UTC, no suffix for local
// time, "+hh:mm" for a fixed offset. Empty for an invalid value.
QString formatIsoDateTime(const QDateTime& value);

}  // namespace vantel::records
