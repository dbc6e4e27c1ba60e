#include "color/css_scanner.h"

#include "color/ascii_digits.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace color {
namespace {

// Significant digits beyond these change no double; exponents beyond this give 0 or the cap.
constexpr int kKeptDigits = 19;
constexpr int kExponentCap = 100000;

constexpr bool IsLetter(char16_t u) {
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'_';
}

constexpr bool IsWordChar(char16_t u) {
    return IsLetter(u) || (u >= u'0' && u <= u'9') || u == u'-';
}

bool DigitAt(QStringView text, qsizetype i) {
    return i < text.size() && IsAsciiDigit(text[i]);
}

// Reads the number starting at `i` into `n` and returns where it ends, or `i` when none.
qsizetype ScanNumber(QStringView text, qsizetype i, CssNumber& n) {
    const qsizetype from = i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        n.negative = text[i] == u'-';
        ++i;
    }
    const bool wholeDigits = DigitAt(text, i);
    const bool pointDigits = i + 1 < text.size() && text[i] == u'.' && DigitAt(text, i + 1);
    if (!wholeDigits && !pointDigits) {
        return from;
    }
    std::uint64_t kept = 0;
    int keptCount = 0;
    std::int64_t scale = 0; // decimal exponent of the kept digits
    for (; DigitAt(text, i); ++i) {
        const int digit = DigitValue(text[i]);
        n.wholeMod3600 = (n.wholeMod3600 * 10 + digit) % 3600;
        if (keptCount < kKeptDigits) {
            if (kept > 0 || digit > 0) {
                kept = kept * 10 + std::uint64_t(digit);
                ++keptCount;
            }
        } else if (scale < kExponentCap) {
            ++scale;
        }
    }
    if (i + 1 < text.size() && text[i] == u'.' && DigitAt(text, i + 1)) {
        ++i;
        double place = 0.1;
        for (int count = 0; DigitAt(text, i); ++i, ++count) {
            const int digit = DigitValue(text[i]);
            if (count < 17) {
                n.fraction += digit * place;
                place /= 10;
            }
            if (keptCount < kKeptDigits && (kept > 0 || digit > 0)) {
                kept = kept * 10 + std::uint64_t(digit);
                ++keptCount;
                --scale;
            } else if (kept == 0) {
                --scale;
            }
        }
    }
    // An exponent only when digits follow the e; otherwise the e begins a unit.
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        bool negativeExponent = false;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-')) {
            negativeExponent = text[j] == u'-';
            ++j;
        }
        if (DigitAt(text, j)) {
            std::int64_t e = 0;
            for (; DigitAt(text, j); ++j) {
                e = std::min<std::int64_t>(e * 10 + DigitValue(text[j]), kExponentCap);
            }
            scale += negativeExponent ? -e : e;
            n.exponent = true;
            i = j;
        }
    }
    if (scale < -kExponentCap) {
        scale = -kExponentCap;
    }
    if (scale > kExponentCap) {
        scale = kExponentCap;
    }
    double value = 0;
    // Up to 15 digits and a power of ten up to 22 are exact doubles, and one operation on them
    // rounds correctly; anything else goes through strtod.
    constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (keptCount <= 15 && scale >= -22 && scale <= 22) {
        const double digits = double(kept);
        value = scale >= 0 ? digits * kExactPowers[scale] : digits / kExactPowers[-scale];
    } else {
        char digits[48];
        std::snprintf(digits, sizeof digits, "%llue%lld", static_cast<unsigned long long>(kept),
                      static_cast<long long>(scale));
        value = std::strtod(digits, nullptr);
    }
    n.whole = n.negative ? -value : value;
    if (!(value <= kCssNumberCap)) {
        value = kCssNumberCap;
    }
    n.value = n.negative ? -value : value;
    return i;
}

} // namespace

CssToken CssScanner::Next() {
    while (pos_ < text_.size() && IsCssBlank(text_[pos_].unicode())) {
        ++pos_;
    }
    CssToken token;
    const qsizetype from = pos_;
    if (pos_ == text_.size()) {
        return token;
    }
    const char16_t u = text_[pos_].unicode();
    qsizetype end = ScanNumber(text_, pos_, token.number);
    if (end > pos_) {
        token.kind = TokenKind::Number;
        if (end < text_.size() && text_[end] == u'%') {
            token.kind = TokenKind::Percentage;
            ++end;
        } else if (end < text_.size() && IsLetter(text_[end].unicode())) {
            const qsizetype unitFrom = end;
            while (end < text_.size() && IsWordChar(text_[end].unicode())) {
                ++end;
            }
            token.kind = TokenKind::Dimension;
            token.unit = text_.sliced(unitFrom, end - unitFrom);
        }
    } else if (IsLetter(u) ||
               (u == u'-' && pos_ + 1 < text_.size() && IsLetter(text_[pos_ + 1].unicode()))) {
        end = pos_ + 1;
        while (end < text_.size() && IsWordChar(text_[end].unicode())) {
            ++end;
        }
        token.kind = TokenKind::Word;
        token.unit = text_.sliced(pos_, end - pos_);
    } else {
        end = pos_ + 1;
        token.kind = u == u','   ? TokenKind::Comma
                     : u == u'/' ? TokenKind::Slash
                     : u == u')' ? TokenKind::Close
                                 : TokenKind::Other;
        if (text_[pos_].isHighSurrogate() && end < text_.size() && text_[end].isLowSurrogate()) {
            ++end;
        }
    }
    pos_ = end;
    token.text = text_.sliced(from, end - from);
    return token;
}

bool IsCssNumber(QStringView text) {
    CssNumber n;
    return !text.isEmpty() && ScanNumber(text, 0, n) == text.size();
}

} // namespace color
