// Conversion of places and sizes in twips into logical pixels and of color numbers into
// Qt colors; Qt's high-DPI scaling takes logical pixels on from there.
#pragma once

#include "color/color_value.h"
#include "form/window_description.h"

#include <QColor>
#include <QRect>
#include <cmath>
#include <cstdint>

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

inline QColor ToQColor(std::int32_t colorValue) {
    return QColor(color::RedOf(colorValue), color::GreenOf(colorValue), color::BlueOf(colorValue));
}

inline std::int32_t ToColorValue(const QColor& c) {
    return color::ColorValue(c.red(), c.green(), c.blue());
}

} // namespace form
