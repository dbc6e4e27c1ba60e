// The nearest color of the same hue and saturation that reaches a contrast ratio against
// another color.
#pragma once

#include "color/rgb.h"
#include "color/vision_simulation.h"

namespace color {

enum class ReadableOutcome { AlreadyPasses, Changed, Unreachable };

// `color` is the start for AlreadyPasses and Unreachable, the new color for Changed. `ratio` is
// the ratio `color` gives; for Unreachable, `best` is the color of the same hue and saturation
// that comes nearest, and `ratio` the ratio it gives.
struct ReadableResult {
    ReadableOutcome outcome;
    Rgb color;
    double ratio = 0;
    Rgb best{};
};

// Moves only the HSL lightness of `edited`, keeping its HSL hue and saturation, by the
// smallest step that makes ContrastRatio(result, other) >= target for the 8-bit result; of
// the two directions (darker, lighter) the one needing the smaller step wins. Unreachable
// when neither black nor white reaches the target.
// With a vision other than Typical the ratio is the one of the pair as that reader sees it.
ReadableResult NearestReadable(Rgb edited, Rgb other, double target,
                               Vision vision = Vision::Typical);

} // namespace color
