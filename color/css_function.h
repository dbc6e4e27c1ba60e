// The functional notations of CSS Color 4, rgb() to color(), read into the sRGB color they
// name, with the reason in plain words when a text is not one.
#pragma once

#include "color/color_spaces.h"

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
};

struct CssFunctionReading {
    std::optional<CssFunctionColor> color;
    QString refusal;
    qsizetype end = 0; // just after the closing parenthesis
};

// Whether `name` (any case) is one of the color functions.
bool IsCssFunctionName(QStringView name);

// Reads the function whose name starts the text; `open` is the index of its "(".
CssFunctionReading ReadCssFunction(QStringView text, QStringView name, qsizetype open);

} // namespace color
