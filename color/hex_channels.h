// Cutting a whole color's hexadecimal digits into the three channels' digits.
#pragma once

#include <QString>
#include <QStringView>

namespace color {

struct ChannelHexTexts {
    QString red;
    QString green;
    QString blue;
};

// One to five digits are first padded with leading zeros to six; other lengths stay. Red is
// the last two digits, blue the first two, green the two from the third on; a text too short
// for a part gives what there is.
ChannelHexTexts SplitColorHex(QStringView hex);

} // namespace color
