// Colors as program code constructs them: QColor(26, 43, 60), Qt.rgba(0.1, 0.17, 0.24, 1),
// Color(0xFF1A2B3C), Color.argb(255, 26, 43, 60), Color(red: 0.1, green: 0.17, blue: 0.24),
// UIColor(red:green:blue:alpha:), new Color(26, 43, 60), .NET's Color.FromArgb(255, 26, 43, 60),
// Unity's new Color32(26, 43, 60, 255) and their kin.
#pragma once

#include "color/notation_parse.h"

#include <QStringView>
#include <optional>

namespace color {

// The color of a constructor call that is the whole text (blanks around it removed), with its
// opacity, or why that call gives none; nothing when the text is no such call. Channels given
// as whole numbers are 0 to 255, with a fraction or an f 0 to 1; a 0x number is 0xRRGGBB or
// 0xAARRGGBB and a string is read as the constructor reads it (QColor: #AARRGGBB).
std::optional<ColorReading> ReadCodeColor(QStringView text);

} // namespace color
