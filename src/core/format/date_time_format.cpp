#include "core/format/date_time_format.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

namespace vantel {

namespace {

const QStringList& monthNames()
{
    static const QStringList names{"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
    return names;
}

const QStringList& ordinalDays()
{
    static const QStringList days{
        "First",         "Second",        "Third",        "Fourth",       "Fifth",        "Sixth",         "Seventh",
        "Eighth",        "Ninth",         "Tenth",        "Eleventh",     "Twelfth",      "Thirteenth",    "Fourteenth",
        "Fifteenth",     "Sixteenth",     "Seventeenth",  "Eighteenth",   "Nineteenth",   "Twentieth",     "Twenty-First",
        "Twenty-Second", "Twenty-Third",  "Twenty-Fourth", "Twenty-Fifth", "Twenty-Sixth", "Twenty-Seventh", "Twenty-Eighth",
        "Twenty-Ninth",  "Thirtieth",     "Thirty-First"};
    return days;
}

const QStringList& cardinals()
{
    static const QStringList words{"One",    "Two",     "Three",    "Four",     "Five",    "Six",     "Seven",
                                   "Eight",  "Nine",    "Ten",      "Eleven",   "Twelve",  "Thirteen", "Fourteen",
                                   "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
    return words;
}

QString digitWord(QChar d) { return d == u'0' ? QStringLiteral("Zero") : cardinals().value(d.digitValue() - 1); }

// The four patterns of the relative age, made once.
const QLocale& english()
{
    static const QLocale l(QLocale::English);
    return l;
}

}  // namespace

std::optional<QDateTime> parseServiceTimestamp(const QString& text)
{
    static const QRegularExpression form(QStringLiteral(
        "^([+-]?\\d{4,6})-?(\\d{2})-?(\\d{2})(?:[T ](\\d{2})(?::?(\\d{2})(?::?(\\d{2})(?:[.,](\\d{1,9}))?)?)?)?"
        "\\s*(Z|z|[+-]\\d{2}(?::?\\d{2})?)?$"));
    const auto m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    int ms = 0;
    if (m.hasCaptured(7))
        ms = (m.captured(7) + QStringLiteral("00")).left(3).toInt();
    const int hour = m.captured(4).toInt();
    const int minute = m.captured(5).toInt();
    const int second = m.captured(6).toInt();
    const QTime time(hour, minute, second, ms);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const QString zone = m.captured(8);
    if (zone.isEmpty())
        return QDateTime(date, time);  // local time
    int offset = 0;
    if (zone != u"Z" && zone != u"z") {
        const QString digits = zone.mid(1).remove(u':');
        offset = (digits.left(2).toInt() * 60 + digits.mid(2).toInt()) * 60 * (zone.startsWith(u'-') ? -1 : 1);
    }
    return QDateTime(date, time, Qt::OffsetFromUTC, offset).toUTC();
}

QString displayTimeAgoFromTimestamp(const QString& timestamp, const QDateTime& now)
{
    const auto parsed = parseServiceTimestamp(timestamp);
    if (!parsed)
        return timestamp;
    qint64 ms = parsed->toMSecsSinceEpoch();
    // Seconds and microseconds counts that slipped through as milliseconds.
    const QString digits = QString::number(ms);
    if (digits.size() == 10)
        ms *= 1000;
    else if (digits.size() == 17)
        ms = digits.left(13).toLongLong();
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(ms).toLocalTime();
    const qint64 age = (now.toMSecsSinceEpoch() - moment.toMSecsSinceEpoch()) / 1000;
    if (age < 60)
        return age <= 1 ? QStringLiteral("now") : QString::number(age) + QStringLiteral(" sec");
    if (age < 3600)
        return QString::number(age / 60) + QStringLiteral(" min");
    if (age < 86400)
        return QString::number(age / 3600) + QStringLiteral(" hr");
    const bool padded = moment.date().month() >= 10;
    if (age < 172800)
        return english().toString(moment.date(), padded ? QStringLiteral("dd MMM") : QStringLiteral("d MMM"));
    return english().toString(moment.date(), padded ? QStringLiteral("dd MMM yyyy") : QStringLiteral("d MMM yyyy"));
}

QString formatDateTimeToWords(const QDate& date)
{
    if (!date.isValid())
        return {};
    const QString day = ordinalDays().value(date.day() - 1);
    const QString month = monthNames().value(date.month() - 1);
    const QString year = QString::number(date.year());
    QString words;
    if (year.startsWith(QStringLiteral("20")) && year.size() == 4) {
        const int rest = year.mid(2).toInt();
        words = QStringLiteral("Two Thousand");
        if (rest >= 1 && rest <= 19) {
            words += u' ' + cardinals().value(rest - 1);
        } else if (rest >= 20 && rest <= 29) {
            words += QStringLiteral(" Twenty");
            if (rest % 10 != 0)
                words += u' ' + digitWord(year.back());
        } else if (rest >= 30) {
            // The thirties on follow the twenties' pattern.
            static const QStringList tens{"Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};
            words += u' ' + tens.value(rest / 10 - 3);
            if (rest % 10 != 0)
                words += u' ' + digitWord(year.back());
        }
    } else {
        QStringList spelt;
        for (QChar c : year)
            if (c.isDigit())
                spelt << digitWord(c);
        words = spelt.join(u' ');
    }
    return day + u' ' + month + u' ' + words;
}

}  // namespace vantel

namespace vantel::ui::MyUtils {

QString formatTimeOfDay(const QTime& time)
{
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(hour12, 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? QStringLiteral("Am") : QStringLiteral("Pm"));
}

QString getOneDate(const QString& text)
{
    const auto parsed = parseServiceTimestamp(text);
    if (!parsed)
        return text;
    return parsed->date().toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace vantel::ui::MyUtils
