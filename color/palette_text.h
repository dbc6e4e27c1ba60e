// Several colors as one text to copy: CSS custom properties for a style sheet, and the GIMP
// palette text that GIMP, Inkscape and Krita import.
#pragma once

#include "color/rgb.h"

#include <QString>
#include <span>

namespace color {

// "--color-1: #1a2b3c;" for each color in the order given, one a line, each line ended.
QString FormatCssCustomProperties(std::span<const Rgb> colors);

// The .gpl text: "GIMP Palette", "Name: " name, "Columns: " the number of colors, a "#" line,
// then one line per color in the order given, "R G B" each right-aligned in three places, a
// tab and its "#rrggbb". A line break in name becomes a space, so the header stays three lines.
QString FormatGimpPalette(std::span<const Rgb> colors, const QString& name);

} // namespace color
