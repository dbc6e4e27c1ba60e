#include "color/strict_value.h"

#include "color/ascii_digits.h"

#include <limits>

namespace color {

std::optional<std::int32_t> StrictValue(QStringView text) {
    // Pasted forms beyond digits and blanks (signs, points, tabs, inner blanks) are refused.
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text[i].unicode() == u' ') {
        ++i;
    }
    const qsizetype digitsStart = i;
    while (i < n && text[i].unicode() == u'0') {
        ++i;
    }
    // Eleven significant digits already exceed the range, so the sum never overflows.
    std::int64_t value = 0;
    int significant = 0;
    while (i < n && IsAsciiDigit(text[i])) {
        if (++significant > 10) {
            return std::nullopt;
        }
        value = value * 10 + DigitValue(text[i]);
        ++i;
    }
    if (i == digitsStart) {
        return std::nullopt;
    }
    while (i < n && text[i].unicode() == u' ') {
        ++i;
    }
    if (i != n || value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace color
