#include "color/dec_value.h"

#include "color/ascii_digits.h"

#include <cstdint>
#include <initializer_list>

namespace color {

namespace {

// 32 hexadecimal digits fill the 128-bit accumulator exactly.
constexpr qsizetype kMaxHexDigits = 32;

QString DecimalDigits(unsigned __int128 value) {
    constexpr qsizetype kCapacity = 40; // 2^128 - 1 has 39 decimal digits
    char16_t buffer[kCapacity];
    qsizetype start = kCapacity;
    // The slow 128-bit division only runs while the value does not fit 64 bits.
    while (value > UINT64_MAX) {
        buffer[--start] = static_cast<char16_t>(u'0' + static_cast<int>(value % 10));
        value /= 10;
    }
    std::uint64_t rest = static_cast<std::uint64_t>(value);
    do {
        buffer[--start] = static_cast<char16_t>(u'0' + static_cast<int>(rest % 10));
        rest /= 10;
    } while (rest != 0);
    return QStringView(buffer + start, kCapacity - start).toString();
}

} // namespace

std::optional<QString> DecValue(QStringView pairB, QStringView pairG, QStringView pairR) {
    // Checking each part first keeps the sum of the lengths small.
    if (pairB.size() > kMaxHexDigits || pairG.size() > kMaxHexDigits ||
        pairR.size() > kMaxHexDigits) {
        return std::nullopt;
    }
    const qsizetype total = pairB.size() + pairG.size() + pairR.size();
    if (total == 0 || total > kMaxHexDigits) {
        return std::nullopt;
    }
    unsigned __int128 value = 0;
    for (QStringView part : {pairB, pairG, pairR}) {
        for (QChar c : part) {
            const int digit = HexDigitValue(c);
            if (digit < 0) {
                return std::nullopt;
            }
            value = (value << 4) | static_cast<unsigned>(digit);
        }
    }
    return DecimalDigits(value);
}

} // namespace color
