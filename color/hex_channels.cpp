#include "color/hex_channels.h"

namespace color {

ChannelHexTexts SplitColorHex(QStringView hex) {
    QString digits = hex.toString();
    if (!digits.isEmpty() && digits.size() < 6) {
        digits.prepend(QString(6 - digits.size(), u'0'));
    }
    return {.red = digits.right(2), .green = digits.mid(2, 2), .blue = digits.left(2)};
}

} // namespace color
