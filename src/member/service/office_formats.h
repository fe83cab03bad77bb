#pragma once

// The texts of dates and weekdays that the staff office sends, in English
// whatever the interface language. Times of day go through
// ui::MyUtils::formatTimeOfDay ("01:05 Pm").

#include <QDate>
#include <QString>
#include <QStringList>

namespace vantel::office_formats {

// "dd/MM/yyyy".
QString serviceDate(const QDate& date);
// "Monday" .. "Sunday".
QString weekdayName(const QDate& date);
// Every day from `first` to `last`, both included, as "dd/MM/yyyy" (the two
// in either order); empty when either is not a date.
QStringList compensatoryOffDates(const QDate& first, const QDate& last);

}  // namespace vantel::office_formats
