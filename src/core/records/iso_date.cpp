#include "core/records/iso_date.h"

namespace vantel::records {

namespace {

bool digits(std::string_view s, size_t pos, size_t count, int& out)
{
    if (pos + count > s.size())
        return false;
    int v = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        const char c = s[i];
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

// Days since 1970-01-01 in the proleptic Gregorian calendar.
qint64 daysFromCivil(int y, int m, int d)
{
    y -= m <= 2;
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = int(y - era * 400);
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

}  // namespace

QDateTime parseIsoDateTime(std::string_view s)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    if (!digits(s, 0, 4, year) || s.size() < 10 || s[4] != '-' || !digits(s, 5, 2, month)
        || s[7] != '-' || !digits(s, 8, 2, day))
        return {};
    size_t p = 10;
    bool hasTime = false;
    if (p < s.size() && (s[p] == 'T' || s[p] == 't' || s[p] == ' ')) {
        hasTime = true;
        if (!digits(s, p + 1, 2, hour) || p + 3 >= s.size() || s[p + 3] != ':'
            || !digits(s, p + 4, 2, minute))
            return {};
        p += 6;
        if (p < s.size() && s[p] == ':') {
            if (!digits(s, p + 1, 2, second))
                return {};
            p += 3;
            if (p < s.size() && (s[p] == '.' || s[p] == ',')) {
                ++p;
                const size_t start = p;
                int scale = 100;
                for (; p < s.size() && s[p] >= '0' && s[p] <= '9'; ++p, scale /= 10)
                    msec += (s[p] - '0') * scale;
                if (p == start)
                    return {};
            }
        }
    }

    bool zoned = false;
    int offset = 0;
    if (p < s.size()) {
        if (!hasTime)
            return {};
        if ((s[p] == 'Z' || s[p] == 'z') && p + 1 == s.size()) {
            zoned = true;
        } else if (s[p] == '+' || s[p] == '-') {
            const int sign = s[p] == '-' ? -1 : 1;
            int oh = 0, om = 0;
            size_t q = p + 1;
            if (!digits(s, q, 2, oh))
                return {};
            q += 2;
            if (q < s.size()) {
                if (s[q] == ':')
                    ++q;
                if (!digits(s, q, 2, om))
                    return {};
                q += 2;
            }
            if (q != s.size() || oh > 23 || om > 59)
                return {};
            zoned = true;
            offset = sign * (oh * 3600 + om * 60);
        } else {
            return {};
        }
    }

    if (!QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second, msec))
        return {};
    if (zoned) {
        const qint64 secs = daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60
            + second - offset;
        const QDateTime utc = QDateTime::fromMSecsSinceEpoch(secs * 1000 + msec, Qt::UTC);
        // An offset can move the time past 9999 or before year 1, where ISO
        // text (and so the writer) has no form for it.
        if (utc.date().year() < 1 || utc.date().year() > 9999)
            return {};
        return utc;
    }
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec), Qt::LocalTime);
}

QString formatIsoDateTime(const QDateTime& value)
{
    return value.isValid() ? value.toString(Qt::ISODateWithMs) : QString();
}

}  // namespace vantel::records
