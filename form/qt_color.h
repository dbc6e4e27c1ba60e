// Conversion of color numbers into Qt colors and back, for painting the controls.
#pragma once

#include "color/color_value.h"

#include <QColor>
#include <cstdint>

namespace form {

inline QColor ToQColor(std::int32_t colorValue) {
    return QColor(color::RedOf(colorValue), color::GreenOf(colorValue), color::BlueOf(colorValue));
}

inline std::int32_t ToColorValue(const QColor& c) {
    return color::ColorValue(c.red(), c.green(), c.blue());
}

} // namespace form
