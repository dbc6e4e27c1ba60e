// The functional notations of CSS Color 4 and 5, rgb() to color(), relative colors and
// color-mix(), read into the sRGB color they name, with the reason in plain words when a text is
// not one.
#pragma once

#include "color/color_spaces.h"
#include "color/css_scanner.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace color {

struct CssFunctionColor {
    Triple srgb{};              // gamma-encoded, not yet brought into the gamut
    Triple oklab{};             // the same color in OKLab, for the gamut mapping of the others
    bool legacy = false;        // rgb(), hsl() and hwb() are clamped, the others gamut-mapped
    bool limitedOnRead = false; // a value beyond its range (a lightness above 100%) was limited
    double alpha = 1;           // 0 to 1
    ColorSpace space = ColorSpace::Srgb; // the space it was written in
    Triple coordinates{};                // in that space, none as 0
    std::array<bool, 4> missing{};       // none: the three channels, then the opacity
};

struct CssFunctionReading {
    std::optional<CssFunctionColor> color;
    QString refusal;
    qsizetype end = 0; // just after the closing parenthesis
};

// The space color() names `name` by (any case), if it is one.
std::optional<ColorSpace> ColorFunctionSpace(QStringView name);

// Whether `name` (any case) is one of the color functions.
bool IsCssFunctionName(QStringView name);

// Reads the function whose name starts the text; `open` is the index of its "(". `depth`
// counts the functions around it.
CssFunctionReading ReadCssFunction(QStringView text, QStringView name, qsizetype open,
                                   int depth = 0);

// Reads the color inside another function that starts with `first`, the token the scanner
// just gave: #hex, a name, or a color function. The scanner goes on after it.
CssFunctionReading ReadCssColor(QStringView text, CssScanner& scanner, const CssToken& first,
                                int depth);

} // namespace color
