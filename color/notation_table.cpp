#include "color/notation_table.h"

#include "color/notation_format.h"

namespace color {
namespace {

constexpr Notation kNotations[] = {
    {u"hex", u"#RRGGBB (or #RGB, #RGBA, #RRGGBBAA)", u"#1A2B3C", FormatHashHex, false},
    {u"bare", u"RRGGBB (or RRGGBBAA)", u"1A2B3C", FormatBareHex, true},
    {u"", u"0xRRGGBB", u"0x1A2B3C", nullptr, false},
    {u"", u"0xAARRGGBB", u"0xFF1A2B3C", nullptr, false},
    {u"rgb", u"rgb(r, g, b)", u"rgb(26, 43, 60)", FormatCssRgb, true},
    {u"rgb-spaces", u"rgb(r g b / alpha)", u"rgb(26 43 60)", FormatCssRgbSpaces, true},
    {u"", u"rgba(r, g, b, alpha)", u"rgba(26, 43, 60, 1)", nullptr, false},
    {u"hsl", u"hsl(h, s%, l%)", u"hsl(210, 39.5%, 16.9%)", FormatCssHsl, true},
    {u"", u"hsla(h, s%, l%, alpha)", u"hsla(210deg, 39.5%, 16.9%, 100%)", nullptr, false},
    {u"", u"hwb(h w b)", u"hwb(210 10.2% 76.5%)", nullptr, false},
    {u"", u"lab(L a b)", u"lab(16.68 -2.85 -13.25)", nullptr, false},
    {u"", u"lch(L C h)", u"lch(16.68 13.55 257.85)", nullptr, false},
    {u"", u"oklab(L a b)", u"oklab(0.283 -0.0137 -0.0363)", nullptr, false},
    {u"oklch", u"oklch(L C h)", u"oklch(28.3% 0.039 249.3)", FormatCssOklch, true},
    {u"", u"color(SPACE r g b)", u"color(display-p3 0.1165 0.1668 0.2295)", nullptr, false},
    {u"window", u"RGB ( r, g, b )", u"RGB ( 26, 43, 60 )", FormatWindowRgb, true},
    {u"dec", u"DEC ( n )", u"DEC ( 3943194 )", FormatWindowDec, true},
    {u"caption", u"the window's two-line caption", u"RGB ( 26, 43, 60 )\r\nDEC ( 3943194 )",
     FormatCaption, false},
    {u"", u"a CSS color name", u"midnightblue", nullptr, false},
};

} // namespace

std::span<const Notation> Notations() {
    return kNotations;
}

const Notation* NotationNamed(QStringView name) {
    for (const Notation& n : kNotations) {
        if (!n.name.isEmpty() && n.name.compare(name, Qt::CaseInsensitive) == 0) {
            return &n;
        }
    }
    return nullptr;
}

QString NotationForms() {
    QString forms;
    for (qsizetype i = 0; i < qsizetype(std::size(kNotations)); ++i) {
        if (i > 0) {
            forms += i + 1 == qsizetype(std::size(kNotations)) ? u" or " : u", ";
        }
        forms += kNotations[i].form;
    }
    return forms;
}

QString NotationNames() {
    QString names;
    for (const Notation& n : kNotations) {
        if (!n.name.isEmpty()) {
            if (!names.isEmpty()) {
                names += u", ";
            }
            names += n.name;
        }
    }
    return names;
}

} // namespace color
