// Reading a whole color from a pasted text in any of the notations the program writes, and the
// common ones of CSS. A text that is not exactly one color is refused whole.
#pragma once

#include "color/rgb.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace color {

// Blanks around the text (space, tab, no-break space, CR, LF) are removed first. Accepted,
// case-insensitive:
//   #RGB, #RRGGBB, RRGGBB (exactly six hex digits without #);
//   rgb(r, g, b) and rgb(r g b): three integers 0..255, or three percentages 0%..100% that may
//     have a fraction ("50.5%"); a percentage p gives the channel p * 255 / 100 rounded to
//     nearest, halves up (50% is 128);
//   hsl(h, s%, l%) and hsl(h s% l%): h a decimal number of degrees (optional sign, optional
//     fraction, optional "deg"), any size, taken modulo 360; s and l 0%..100% with an optional
//     fraction;
//   RGB ( r, g, b ) (the rgb() form above), DEC ( n ) with n 0..16777215, and the two-line
//     caption: an rgb line, CR LF or LF, a DEC line, both naming the same color;
//   CSS and SVG color names as QColor knows them, letters only ("transparent" is not a color).
// Inside the functional forms: blanks (space, tab, no-break space) may stand before and after
// the parenthesis and around each comma; without commas, one or more blanks separate the
// values. Commas and blank separators are not mixed, and "%" or "deg" follow their number
// directly. Leading zeros are fine; signs are taken only for the hue; no exponents.
// Everything else is refused: a fourth value (alpha), two colors, control characters, any
// other character. Runs in time linear in the text and allocates nothing.
std::optional<Rgb> ParseColor(QStringView text);

// What reading a color text found: the color, with a note when it was changed to be shown
// (an opacity left out, a color brought into sRGB); or, without a color, why it was refused,
// in plain words that quote the text as ShownText does.
struct ColorReading {
    std::optional<Rgb> color;
    QString note;    // empty when the color was read as written
    QString refusal; // empty when there is a color
};

ColorReading ReadColorText(QStringView text);

} // namespace color
