// color-mix() of CSS Color 5: two colors mixed in a color space, with the percentages
// normalised and the hue interpolated as CSS does.
#pragma once

#include "color/css_function.h"

namespace color {

// Reads color-mix( in SPACE [HUE-METHOD hue], C1 [P1], C2 [P2] ) whose "(" is at `open`.
CssFunctionReading ReadColorMix(QStringView text, qsizetype open, int depth);

} // namespace color
