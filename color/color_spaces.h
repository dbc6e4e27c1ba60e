// The color spaces a CSS color value can be written in, and their conversion to sRGB with the
// matrices and transfer functions of CSS Color 4; D50 spaces are adapted to D65 by Bradford.
#pragma once

#include <array>

namespace color {

// Three coordinates of a color in one space.
using Triple = std::array<double, 3>;

enum class ColorSpace {
    Srgb,
    SrgbLinear,
    DisplayP3,
    A98Rgb,
    ProphotoRgb,
    Rec2020,
    XyzD50,
    XyzD65,
    Lab,   // CIE Lab, D50
    Lch,   // its polar form, hue in degrees
    Oklab, // L from 0 to 1
    Oklch, // its polar form, hue in degrees
    Hsl,   // sRGB as hue in degrees, saturation and lightness from 0 to 1
    Hwb,   // sRGB as hue in degrees, whiteness and blackness from 0 to 1
};

// Gamma-encoded sRGB, channels from 0 to 1 inside the gamut and beyond them outside it.
Triple SrgbOf(ColorSpace space, Triple coordinates);

// The coordinates in `to` of a color given in `from`, not brought into any gamut. The hue of a
// gray, which has none, is NaN.
Triple Converted(ColorSpace from, ColorSpace to, Triple coordinates);

Triple OklabOfSrgb(Triple srgb);
Triple SrgbOfOklab(Triple oklab);
// L, C and hue in degrees [0, 360).
Triple OklchOfOklab(Triple oklab);
Triple OklabOfOklch(Triple oklch);

} // namespace color
