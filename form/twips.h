// Conversion of places and sizes in twips into logical pixels; Qt's high-DPI scaling takes
// logical pixels on from there.
#pragma once

#include "form/window_description.h"

#include <QRect>
#include <cmath>

namespace form {

inline int TwipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

// Rounds the edges rather than the size, so neighbouring controls keep their gaps.
inline QRect TwipsRect(double left, double top, double width, double height) {
    const int x = TwipsToPixels(left);
    const int y = TwipsToPixels(top);
    return QRect(x, y, TwipsToPixels(left + width) - x, TwipsToPixels(top + height) - y);
}

} // namespace form
