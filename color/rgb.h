// A color as its three channels, red, green and blue, each 0 to 255.
#pragma once

namespace color {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

} // namespace color
