#include "color/hex_pair.h"

#include "color/integer_text.h"
#include "color/strict_value.h"

namespace color {

QString HexPair(QStringView channelText) {
    const std::optional<std::int32_t> value = StrictValue(channelText);
    if (!value) {
        return {};
    }
    QString hex = HexText(*value);
    if (hex.size() == 1) {
        hex.prepend(u'0');
    }
    return hex;
}

} // namespace color
