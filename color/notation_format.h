// Writing a whole color in the notations people copy into style sheets and other programs.
// Hexadecimal digits are uppercase, like the window's hex fields.
#pragma once

#include "color/rgb.h"

#include <QString>

namespace color {

QString FormatHashHex(Rgb c); // "#1A2B3C"
QString FormatBareHex(Rgb c); // "1A2B3C"
QString FormatCssRgb(Rgb c);  // "rgb(26, 43, 60)"
// "hsl(210, 40%, 17%)": degrees and percents rounded to integers. A color whose saturation or
// lightness rounds to nothing has no hue to show and gets 0 degrees (and 0% when it is black or
// white), so the text names the color it reads back as.
QString FormatCssHsl(Rgb c);
QString FormatWindowRgb(Rgb c); // "RGB ( 26, 43, 60 )", the first line of the window's caption
QString FormatWindowDec(Rgb c); // "DEC ( 3943194 )", the second line: r + 256 g + 65536 b
// Both lines as the window's caption shows them, CR LF between.
QString FormatCaption(Rgb c);

} // namespace color
