// A color as people copy it: written alone in any notation ReadColorText reads, or inside the
// code or markup around it, such as a CSS declaration ("color: #1a2b3c;"), a custom property,
// a Sass or Less variable, a rule, a style= or fill= attribute, an SVG or Android XML element
// (Android's #AARRGGBB has the opacity first), a Tailwind arbitrary value ("bg-[#1a2b3c]"), a
// quoted string, a JSON or TOML line, a constructor of program code (code_color.h) or what a
// design tool's fields copy (design_copy.h).
#pragma once

#include "color/notation_parse.h"

#include <QStringView>

namespace color {

// The one color the text holds. A color read out of text around it gets the note "Read #1A2B3C
// from color: #1a2b3c;" before any note of its own. Two colors are refused ("This holds two
// colors; paste one"), and so is text with none, naming what was found; a plain number and
// DEC ( n ) mean what ReadColorText says. Linear in the text; a text longer than 64 Ki
// characters is read only as a color alone.
ColorReading ReadCopiedColor(QStringView text);

} // namespace color
