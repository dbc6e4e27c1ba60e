#include "color/integer_text.h"

namespace color {

QString DecimalText(std::int64_t n) {
    return QString::number(n);
}

QString HexText(std::int32_t n) {
    // Reinterpreting as unsigned gives the two's complement digits of a negative value.
    return QString::number(static_cast<std::uint32_t>(n), 16).toUpper();
}

} // namespace color
