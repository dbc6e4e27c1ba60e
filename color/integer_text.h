// The two ways an integer is written into a field: decimal text and hexadecimal text.
#pragma once

#include <QString>
#include <cstdint>

namespace color {

// Decimal digits, a leading "-" when negative, no blanks, no leading zeros.
QString DecimalText(std::int64_t n);

// Uppercase hexadecimal digits without leading zeros ("0" for 0); a negative value gives
// its eight-digit 32-bit two's complement.
QString HexText(std::int32_t n);

} // namespace color
