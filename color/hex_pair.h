// The two-or-more hexadecimal digits shown for one color channel's text.
#pragma once

#include <QString>
#include <QStringView>

namespace color {

// Empty when the text is not a strict value; otherwise its uppercase hexadecimal digits,
// padded with a "0" to at least two.
QString HexPair(QStringView channelText);

} // namespace color
