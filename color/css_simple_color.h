// The plain colors of CSS: hex digits as #RGB, #RGBA, #RRGGBB or #RRGGBBAA write them, and
// the named colors (its SVG names and rebeccapurple), looked up in any case of ASCII.
#pragma once

#include "color/rgb.h"

#include <QStringView>
#include <optional>

namespace color {

// The color `name` stands for; nothing for an unknown name and for "transparent", which
// names no color that can be shown opaque.
std::optional<Rgb> CssNamedColor(QStringView name);

struct HexColor {
    Rgb rgb;
    double alpha = 1; // 0 to 1
};

// The color of 3, 4, 6 or 8 hex digits (without the #).
std::optional<HexColor> HexColorOf(QStringView digits);

} // namespace color
