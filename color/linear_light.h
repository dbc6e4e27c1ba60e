// sRGB channels in linear light and back, and the relative luminance of a color, as the sRGB
// standard and the web's accessibility guidelines define them.
#pragma once

#include "color/rgb.h"

namespace color {

// The sRGB transfer function undone: an 8-bit channel as linear light, 0 to 1. Channels
// outside 0 to 255 are held to that range.
double LinearChannel(int value);

// Linear light, held to 0 to 1, encoded with the sRGB transfer function and rounded to the
// nearest 8-bit channel value.
int EncodedChannel(double linear);

// 0.2126 R + 0.7152 G + 0.0722 B in linear light; 0 for black, 1 for white.
double RelativeLuminance(Rgb c);

} // namespace color
