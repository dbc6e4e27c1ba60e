// Writing a whole color in the notations people copy into style sheets and other programs.
// Hexadecimal digits are uppercase, like the window's hex fields.
#pragma once

#include "color/rgb.h"

#include <QString>

namespace color {

QString FormatHashHex(Rgb c);      // "#1A2B3C"
QString FormatBareHex(Rgb c);      // "1A2B3C"
QString FormatCssRgb(Rgb c);       // "rgb(26, 43, 60)"
QString FormatCssRgbSpaces(Rgb c); // "rgb(26 43 60)"
// "hsl(210, 40.4%, 16.9%)" and "oklch(26.6% 0.0328 248.8)": each with the fewest decimals that
// read back as exactly this color (the same count for every value; oklch's chroma has two more).
// A color without saturation or chroma gets hue 0.
QString FormatCssHsl(Rgb c);
QString FormatCssOklch(Rgb c);
QString FormatWindowRgb(Rgb c); // "RGB ( 26, 43, 60 )", the first line of the window's caption
QString FormatWindowDec(Rgb c); // "DEC ( 3943194 )", the second line: r + 256 g + 65536 b
// Both lines as the window's caption shows them, CR LF between.
QString FormatCaption(Rgb c);

} // namespace color
