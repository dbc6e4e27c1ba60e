// How a color looks to a reader without one kind of cone (protanopia, deuteranopia,
// tritanopia) or without color vision at all (achromatopsia), for showing the preview as that
// reader sees it.
#pragma once

#include "color/rgb.h"

#include <QString>

namespace color {

enum class Vision { Typical, Protanopia, Deuteranopia, Tritanopia, Achromatopsia };

// The color as the reader sees it, in 8 bits; Typical gives the color itself.
Rgb SeenWith(Vision vision, Rgb color);

// The reader's vision in running text: "typical vision", "deuteranopia".
QString VisionName(Vision vision);

} // namespace color
