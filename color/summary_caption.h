// The two-line caption summing up the chosen color.
#pragma once

#include <QString>
#include <QStringView>

namespace color {

// The caption's fixed pieces, also used by the whole-color notations that copy its lines.
inline constexpr QStringView kCaptionOpenRgb = u"RGB ( ";
inline constexpr QStringView kCaptionComma = u", ";
inline constexpr QStringView kCaptionClose = u" )";
inline constexpr QStringView kCaptionLineBreak = u"\r\n";
inline constexpr QStringView kCaptionOpenDec = u"DEC ( ";

// "RGB ( r, g, b )\r\nDEC ( dec )" with the texts exactly as given.
QString SummaryCaption(QStringView textR, QStringView textG, QStringView textB, QStringView dec);

} // namespace color
