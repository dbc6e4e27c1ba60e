// What the notice says after "Make readable": the color it made and the ratio it gives, or,
// when no color of that hue and saturation reaches the level, the nearest one and its ratio.
#pragma once

#include "color/readable_color.h"
#include "color/vision_simulation.h"

#include <QString>

namespace app {

// "Made readable: #0A5A8C, 4.52:1 (AA)"; "No color of this hue and saturation reaches 7:1; the
// best, #000000, gives 5.30:1". For a simulated reader both name the vision. Empty when the
// color already passed.
QString ReadableNotice(const color::ReadableResult& result, double target, color::Vision vision);

} // namespace app
