// Reads the number a field's text begins with, the way the color fields take typed values.
#pragma once

#include <QStringView>
#include <optional>

namespace color {

// Blanks, tabs and line feeds are ignored wherever they stand. "&H" starts a hexadecimal
// run of 1 to 4 digits (16-bit two's complement) or 5 digits and more (32-bit); a run with
// more than 8 digits after its leading zeros fails. Anything else is read as a decimal number with
// optional sign, point and exponent (E or D), stopping at the first character that cannot continue
// it; no digits gives 0. Decimal values beyond a double's range saturate to infinity.
std::optional<double> LeadingValue(QStringView text);

} // namespace color
