#include "core/format/number_format.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace vantel {

QString formNumberText(double value, WholeNumberText whole)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    if (value == 0)
        value = 0;  // "-0.0" would only puzzle a reader
    // Fixed notation with the fewest digits that still read back as `value`:
    // 999 * 3 / 100 is "29.97", not "29.969999999999999".
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc())
        return QString::number(value, 'g', 17);
    QString text = QString::fromLatin1(buffer, end - buffer);
    if (!text.contains(u'.') && whole == WholeNumberText::withPoint)
        text += QStringLiteral(".0");
    return text;
}

}  // namespace vantel
