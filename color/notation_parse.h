// Reading a whole color from a pasted text in any of the notations the program writes, and the
// common ones of CSS. A text that is not exactly one color is refused whole.
#pragma once

#include "color/rgb.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace color {

// Blanks around the text (space, tab, no-break space, CR, LF, form feed) are removed first. Read,
// case-insensitive, every color value of CSS Color 4 as a browser reads it: #RGB, #RGBA,
// #RRGGBB, #RRGGBBAA; rgb(), rgba(), hsl(), hsla() in the comma and the blank syntax with
// "/ alpha"; hwb(), lab(), lch(), oklab(), oklch(); color() in its nine spaces; numbers with
// fractions and exponents, percentages, none, hues in deg, grad, rad, turn or bare; the CSS
// color names. Of CSS Color 5 color-mix() and the relative colors (rgb(from C r g b) and the
// like); the math functions of CSS Values 4 (calc(), min(), clamp(), round(), sin()...) in place
// of any value of a function; CSS comments wherever CSS takes blanks. Beside them the program's
// own: RRGGBB and RRGGBBAA (hex digits alone; eight decimal digits stay a number), 0xRRGGBB and
// 0xAARRGGBB (opacity first, as Android, Flutter and Qt's QRgb write it), RGB ( r, g, b ),
// DEC ( n ) with n 0..16777215, and the window's two-line caption (an rgb line, CR LF or LF, a DEC
// line, both naming the same color). Blanks may stand before "(". rgb(), hsl() and hwb() are
// clamped to sRGB; the other forms are brought into it by gamut mapping. Each channel is then
// round(v * 255), halves up; none is 0; an opacity is left out. Refused: two colors, anything
// after the color, unknown names, "transparent", a plain number. Runs in time linear in the text.
// notation_table.h lists the notations.
std::optional<Rgb> ParseColor(QStringView text);

// What reading a color text found: the color, with a note when it was changed to be shown
// (an opacity left out, a color brought into sRGB); or, without a color, why it was refused,
// in plain words that quote the text as ShownText does. Different faults give different
// reasons.
struct ColorReading {
    std::optional<Rgb> color;
    QString note;     // empty when the color was read as written
    QString refusal;  // empty when there is a color
    double alpha = 1; // the opacity the text gave the color, 0 to 1, which color leaves out
    // A refusal no reading of the text around it can change: two colors, caption lines that
    // disagree.
    bool conclusive = false;
};

ColorReading ReadColorText(QStringView text);

// "Opacity 50.2 % left out: ...", or nothing for a full opacity.
QString OpacityNote(double alpha);
// An opacity 0 to 1 in percent with at most one decimal, "50.2"; never "100" below full.
QString OpacityPercent(double alpha);

// The refusal of a text that holds more than one color.
ColorReading TwoColors();
// A reading without a color, for reason.
ColorReading RefusedReading(QString reason);

} // namespace color
