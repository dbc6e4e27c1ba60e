// TEMPORARY stand-in until the notations branch lands: the texts a color is copied as.
#pragma once

#include "color/rgb.h"

#include <QString>

namespace color {

QString FormatHashHex(Rgb c);
QString FormatBareHex(Rgb c);
QString FormatCssRgb(Rgb c);
QString FormatCssHsl(Rgb c);
QString FormatWindowRgb(Rgb c);
QString FormatWindowDec(Rgb c);

} // namespace color
