#include "member/service/office_formats.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace vantel::office_formats {

QString serviceDate(const QDate& date)
{
    return QLocale(QLocale::English).toString(date, u"dd/MM/yyyy"_s);
}

QString weekdayName(const QDate& date)
{
    return date.isValid() ? QLocale(QLocale::English).dayName(date.dayOfWeek(), QLocale::LongFormat) : QString();
}

QStringList compensatoryOffDates(const QDate& first, const QDate& last)
{
    if (!first.isValid() || !last.isValid())
        return {};
    QDate from = std::min(first, last);
    const QDate to = std::max(first, last);
    QStringList out;
    for (; from <= to; from = from.addDays(1))
        out << serviceDate(from);
    return out;
}

}  // namespace vantel::office_formats
