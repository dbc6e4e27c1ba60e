// Character tests shared by the number readers: only ASCII digits count, whatever the script.
#pragma once

#include <QChar>
#include <QStringView>

namespace color {

constexpr bool IsAsciiDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

constexpr int DigitValue(QChar c) {
    return c.unicode() - u'0';
}

// The value of an ASCII hexadecimal digit in either case, or -1 for any other character.
constexpr int HexDigitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    return -1;
}

inline bool AllHexDigits(QStringView text) {
    for (QChar c : text) {
        if (HexDigitValue(c) < 0) {
            return false;
        }
    }
    return true;
}

} // namespace color
