// Colors as design tools' fields copy them: a hex color with its opacity in percent
// ("#1A2B3C 100%", "1A2B3C 50%") and three whole numbers 0 to 255 for red, green and blue
// ("26, 43, 60", "26 43 60", "(26, 43, 60)").
#pragma once

#include "color/notation_parse.h"

#include <QStringView>
#include <optional>

namespace color {

// The color when the whole text (blanks around it removed) has one of these shapes, or why it
// is none though it looks like one (four numbers, a channel above 255); nothing when the text
// has another shape. One number alone is never read here: it stays a plain number.
std::optional<ColorReading> ReadDesignCopy(QStringView text);

} // namespace color
