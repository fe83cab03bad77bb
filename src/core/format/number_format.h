#pragma once

// Numbers as the form pages show them. Both texts come from one core: the
// shortest decimal that reads back as the same number, never in exponent
// form. A fee keeps ".0" on a whole amount ("10.0", "29.97"); a point total
// drops it ("12", "12.5").

#include <QString>

namespace vantel {

enum class WholeNumberText {
    withPoint,     // 10 -> "10.0"
    withoutPoint,  // 12 -> "12"
};

// The plain decimal text of `value`: "10.0" for 10, "29.97" for 29.97,
// "-0.5", "NaN", "Infinity", "-Infinity".
QString formNumberText(double value, WholeNumberText whole = WholeNumberText::withPoint);

// A point total: a whole total without decimals, otherwise as a decimal.
inline QString formPointsText(double value) { return formNumberText(value, WholeNumberText::withoutPoint); }

}  // namespace vantel
