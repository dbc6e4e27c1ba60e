// The contrast of text as a browser draws it when a color is translucent: the text composited
// over the background (source-over in sRGB), a translucent background over white, the page's
// default canvas.
#pragma once

#include "color/rgb.h"

#include <QString>

namespace color {

// top at opacity alpha (0 to 1) drawn over an opaque bottom: each channel
// alpha * top + (1 - alpha) * bottom, rounded to the nearest level, halves up.
Rgb Composited(Rgb top, double alpha, Rgb bottom);

struct DrawnContrast {
    double ratio = 1;
    Rgb foreground; // as drawn
    Rgb background; // as drawn
    // What was composited, e.g. "foreground at 50 % drawn over the background as #808080";
    // empty when both colors are opaque.
    QString composited;
};

// The background drawn over white, then the text over that.
DrawnContrast ContrastAsDrawn(Rgb foreground, double foregroundAlpha, Rgb background,
                              double backgroundAlpha);

} // namespace color
