// Bringing a color outside sRGB into it as CSS Color 4 maps gamuts: lower its OKLCh chroma by
// binary search until clipping it moves it by less than a just noticeable difference.
#pragma once

#include "color/color_spaces.h"
#include "color/rgb.h"

namespace color {

// True when every channel of a gamma-encoded sRGB color lies in [0, 1].
bool InSrgbGamut(Triple srgb);

// Each channel limited to [0, 1]; NaN becomes 0.
Triple ClippedToSrgb(Triple srgb);

// The color, in sRGB with every channel in [0, 1]: itself when it lies inside already. `oklab`
// is the same color in OKLab, taken as it was written where it was, so that a lightness of 1
// is exactly white.
Triple MapIntoSrgb(Triple srgb, Triple oklab);

// A level from 0 to 255, held to that range and rounded to nearest, halves up as CSS rounds:
// a level a hair below an exact half, as double arithmetic leaves one, counts as the half.
int LevelRounded(double level);

// Each channel limited to [0, 1] and then round(v * 255), halves up as LevelRounded.
int ChannelOfUnit(double unit);
Rgb RgbOfSrgb(Triple srgb);
// The other way: each level over 255.
Triple SrgbOfRgb(Rgb c);

} // namespace color
