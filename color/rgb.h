// A color as its three channels, the form in which whole colors are parsed, formatted and
// compared.
#pragma once

#include "color/color_value.h"

#include <cstdint>

namespace color {

// Channels from 0 to 255.
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

constexpr std::int32_t ColorValueOf(Rgb c) {
    return ColorValue(c.r, c.g, c.b);
}

// Only the low 24 bits count.
constexpr Rgb RgbOf(std::int32_t value) {
    return {RedOf(value), GreenOf(value), BlueOf(value)};
}

} // namespace color
