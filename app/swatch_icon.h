// A menu item's swatch of a color: a square of it with a thin gray frame, so that white and
// black both show on any menu, drawn for the screen's device pixels.
#pragma once

#include "color/rgb.h"

#include <QIcon>

namespace app {

// side is in logical pixels; the pixmap holds side × devicePixelRatio device pixels a side.
QIcon SwatchIcon(color::Rgb color, int side, qreal devicePixelRatio);

} // namespace app
