#include "color/hsl.h"

namespace color {

Hsl HslOf(Rgb) {
    return {};
}

Rgb RgbOfHsl(Hsl) {
    return {};
}

} // namespace color
