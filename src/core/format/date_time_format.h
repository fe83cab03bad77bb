#pragma once

// Dates and times as pages show them, in English whatever the chosen
// language: the relative age of a post or comment ("now", "45 sec", "5 min",
// "3 hr", "12 Mar", "05 Oct 2024"), a date in words for certificates, a
// 12-hour clock time and a day/month/year date.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

namespace vantel {

// A service timestamp (ISO 8601; no zone means local time), read the way the
// service's other clients read it. Nothing when the text is not a date.
std::optional<QDateTime> parseServiceTimestamp(const QString& text);

// The relative age of `timestamp` at `now`. A text that is not a date comes
// back unchanged instead of failing the page that shows it.
QString displayTimeAgoFromTimestamp(const QString& timestamp, const QDateTime& now = QDateTime::currentDateTime());

// "Fifth March Two Thousand Twenty Four"; years not beginning with "20" are
// spelt digit by digit ("One Nine Four Seven"). An invalid date gives "".
QString formatDateTimeToWords(const QDate& date);

}  // namespace vantel

namespace vantel::ui::MyUtils {

// "01:07 Pm", "12:05 Am".
QString formatTimeOfDay(const QTime& time);
// "dd/MM/yyyy" of the date's own fields (a UTC text gives the UTC date); a
// text that is not a date comes back unchanged.
QString getOneDate(const QString& text);

}  // namespace vantel::ui::MyUtils
