// Hue, saturation and lightness (the HSL model of CSS) of an 8-bit color, and back.
#pragma once

#include "color/color_spaces.h"
#include "color/rgb.h"

namespace color {

// Degrees in a full turn of the hue.
inline constexpr int kFullCircle = 360;

// Hue in degrees [0, 360), saturation and lightness in [0, 1]. Grays have hue and saturation 0.
struct Hsl {
    double h = 0;
    double s = 0;
    double l = 0;
};

Hsl HslOf(Rgb c);

// Each channel rounded to nearest, halves up. h is taken modulo 360; s and l are clamped to
// [0, 1].
Rgb RgbOfHsl(Hsl hsl);

// The sRGB channels, 0 to 1 for colors inside sRGB, of a hue in degrees (any size) and a
// saturation and lightness that are not clamped: CSS Color 4's formula as it stands.
Triple SrgbOfHsl(double hue, double saturation, double lightness);

// Whiteness and blackness from 0 to 1; their sum at 1 or above is a gray.
Triple SrgbOfHwb(double hue, double white, double black);

// HSL and HWB of sRGB channels that may lie outside [0, 1]; a gray's hue is NaN. A negative
// saturation turns the hue half round instead.
Triple HslOfSrgb(Triple srgb);
Triple HwbOfSrgb(Triple srgb);

} // namespace color
