#pragma once

// How the export views word and colour an export's state. The label and the
// colour look for sub-words of the lower-cased status, each in its own order
// (a status holding "completed" and "error" is labelled "Failed" but drawn in
// the completed green).

#include <boost/json/value.hpp>

#include <QColor>
#include <QDateTime>
#include <QString>

namespace vantel::export_view {

// "Pending" (empty), "Failed" ("failed", then "error"), "Fetching",
// "Processing", "Pending", "Completed", else the status's "_"-separated
// pieces capitalised and joined with blanks (IN_QUEUE: "In Queue").
QString statusLabel(const QString& status);

enum class StatusTone { completed, processing, failed, waiting, neutral };
// completed, processing, failed ("failed" or "error"), waiting ("fetching" or
// "pending"), else neutral (an empty status too).
StatusTone statusTone(const QString& status);
// Green, blue, the theme's error colour, orange, or the theme's outline
// colour (on-background when the theme has none).
QColor statusColor(const QString& status);

// The progress as a percentage of 0 to 100.
int clampedProgress(qint64 progress);
// An export is complete for the card from 100 % on.
inline bool isComplete(qint64 progress) { return clampedProgress(progress) >= 100; }
// The export has ended without a file: a status labelled "Failed" and no
// file link.
bool hasFailed(const QString& status, const QString& fileLink);

// "dd MMM yyyy, hh:mm AM" in local time, English month names and marker.
QString formatDateTime(const QDateTime& value);
// The text unchanged, or "--" when it is empty after trimming.
QString dashFallback(const QString& text);
// The text form of a cell value ("" for null; a number's decimal text).
QString valueText(const boost::json::value& value);

}  // namespace vantel::export_view
