#include "color/css_scanner.h"

#include "color/ascii_digits.h"

#include <algorithm>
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

// The significant digits of a number as read so far, and the power of ten they stand at.
struct Digits {
    std::uint64_t kept = 0;
    int keptCount = 0;
    std::int64_t scale = 0; // decimal exponent of the kept digits
};

// The digits before the point; the whole part modulo 3600 goes into `n` for hues.
qsizetype ScanWhole(QStringView text, qsizetype i, Digits& d, CssNumber& n) {
    for (; DigitAt(text, i); ++i) {
        const int digit = DigitValue(text[i]);
        n.wholeMod3600 = (n.wholeMod3600 * 10 + digit) % 3600;
        if (d.keptCount < kKeptDigits) {
            if (d.kept > 0 || digit > 0) {
                d.kept = d.kept * 10 + std::uint64_t(digit);
                ++d.keptCount;
            }
        } else if (d.scale < kExponentCap) {
            ++d.scale;
        }
    }
    return i;
}

// The digits after the point, at `i`.
qsizetype ScanFraction(QStringView text, qsizetype i, Digits& d, CssNumber& n) {
    double place = 0.1;
    for (int count = 0; DigitAt(text, i); ++i, ++count) {
        const int digit = DigitValue(text[i]);
        if (count < 17) {
            n.fraction += digit * place;
            place /= 10;
        }
        if (d.keptCount < kKeptDigits && (d.kept > 0 || digit > 0)) {
            d.kept = d.kept * 10 + std::uint64_t(digit);
            ++d.keptCount;
            --d.scale;
        } else if (d.kept == 0) {
            --d.scale;
        }
    }
    return i;
}

// An exponent only when digits follow the e; otherwise the e begins a unit.
qsizetype ScanExponent(QStringView text, qsizetype i, Digits& d, CssNumber& n) {
    if (i >= text.size() || (text[i] != u'e' && text[i] != u'E')) {
        return i;
    }
    qsizetype j = i + 1;
    bool negativeExponent = false;
    if (j < text.size() && (text[j] == u'+' || text[j] == u'-')) {
        negativeExponent = text[j] == u'-';
        ++j;
    }
    if (!DigitAt(text, j)) {
        return i;
    }
    std::int64_t e = 0;
    for (; DigitAt(text, j); ++j) {
        e = std::min<std::int64_t>(e * 10 + DigitValue(text[j]), kExponentCap);
    }
    d.scale += negativeExponent ? -e : e;
    n.exponent = true;
    return j;
}

// The nearest double to the digits at their scale.
double ValueOf(Digits d) {
    d.scale = std::clamp<std::int64_t>(d.scale, -kExponentCap, kExponentCap);
    // Up to 15 digits and a power of ten up to 22 are exact doubles, and one operation on them
    // rounds correctly; anything else goes through strtod.
    constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (d.keptCount <= 15 && d.scale >= -22 && d.scale <= 22) {
        const double digits = double(d.kept);
        return d.scale >= 0 ? digits * kExactPowers[d.scale] : digits / kExactPowers[-d.scale];
    }
    char text[48];
    std::snprintf(text, sizeof text, "%llue%lld", static_cast<unsigned long long>(d.kept),
                  static_cast<long long>(d.scale));
    return std::strtod(text, nullptr);
}

// A run of digits in the text.
struct DigitRun {
    qsizetype from = 0;
    qsizetype count = 0;
};

// The whole part modulo 3600 and the fraction of the number whose digits are those of whole
// and then of fraction, with its point after the first `point` of them (the exponent moves
// it): exact however many digits or zeros the number is written with, as a hue needs.
void SplitForHue(QStringView text, DigitRun whole, DigitRun fraction, std::int64_t point,
                 CssNumber& n) {
    const qsizetype count = whole.count + fraction.count;
    const auto digit = [&](qsizetype k) {
        return DigitValue(k < whole.count ? text[whole.from + k]
                                          : text[fraction.from + k - whole.count]);
    };
    int mod = 0;
    for (qsizetype k = 0; k < count && k < point; ++k) {
        mod = (mod * 10 + digit(k)) % 3600;
    }
    // 10^k is 2800 modulo 3600 for every k from 4 on: more zeros change nothing.
    for (std::int64_t zeros = point - count; zeros > 0 && zeros > point - count - 8; --zeros) {
        mod = mod * 10 % 3600;
    }
    n.wholeMod3600 = mod;
    n.fraction = 0;
    double place = 0.1;
    for (std::int64_t lead = point; lead < 0 && place > 0; ++lead) {
        place = lead > -20 ? place / 10 : 0;
    }
    for (qsizetype k = std::max<std::int64_t>(point, 0), used = 0; k < count && used < 17;
         ++k, ++used) {
        n.fraction += digit(k) * place;
        place /= 10;
    }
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
    Digits d;
    const qsizetype wholeFrom = i;
    i = ScanWhole(text, i, d, n);
    const DigitRun whole{wholeFrom, i - wholeFrom};
    DigitRun fraction{i, 0};
    if (i + 1 < text.size() && text[i] == u'.' && DigitAt(text, i + 1)) {
        fraction.from = i + 1;
        i = ScanFraction(text, i + 1, d, n);
        fraction.count = i - fraction.from;
    }
    const std::int64_t scaleBefore = d.scale;
    i = ScanExponent(text, i, d, n);
    SplitForHue(text, whole, fraction, whole.count + (d.scale - scaleBefore), n);
    double value = ValueOf(d);
    n.whole = n.negative ? -value : value;
    if (!(value <= kCssNumberCap)) {
        value = kCssNumberCap;
    }
    n.value = n.negative ? -value : value;
    return i;
}

} // namespace

qsizetype SkipCssBlanks(QStringView text, qsizetype from, bool* unclosed, bool* blanks) {
    qsizetype i = from;
    for (;;) {
        while (i < text.size() && IsCssBlank(text[i].unicode())) {
            if (blanks != nullptr) {
                *blanks = true;
            }
            ++i;
        }
        if (i + 1 >= text.size() || text[i] != u'/' || text[i + 1] != u'*') {
            return i;
        }
        const qsizetype close = text.indexOf(u"*/", i + 2);
        if (close < 0) {
            if (unclosed != nullptr) {
                *unclosed = true;
            }
            return text.size();
        }
        i = close + 2;
    }
}

namespace {

qsizetype WordEnd(QStringView text, qsizetype from) {
    while (from < text.size() && IsWordChar(text[from].unicode())) {
        ++from;
    }
    return from;
}

// A number with its percent sign or unit.
qsizetype ScanNumeric(QStringView text, qsizetype end, CssToken& token) {
    token.kind = TokenKind::Number;
    if (end < text.size() && text[end] == u'%') {
        token.kind = TokenKind::Percentage;
        return end + 1;
    }
    if (end < text.size() && IsLetter(text[end].unicode())) {
        const qsizetype unitFrom = end;
        end = WordEnd(text, end);
        token.kind = TokenKind::Dimension;
        token.unit = text.sliced(unitFrom, end - unitFrom);
    }
    return end;
}

TokenKind PunctuationKind(char16_t u) {
    switch (u) {
    case u',':
        return TokenKind::Comma;
    case u'/':
        return TokenKind::Slash;
    case u'(':
        return TokenKind::Open;
    case u')':
        return TokenKind::Close;
    default:
        return TokenKind::Other;
    }
}

} // namespace

CssToken CssScanner::Next() {
    CssToken token;
    bool unclosed = false;
    pos_ = SkipCssBlanks(text_, pos_, &unclosed, &token.blankBefore);
    if (unclosed) {
        token.kind = TokenKind::Unclosed;
        return token;
    }
    const qsizetype from = pos_;
    if (pos_ == text_.size()) {
        return token;
    }
    const char16_t u = text_[pos_].unicode();
    qsizetype end = ScanNumber(text_, pos_, token.number);
    if (end > pos_) {
        end = ScanNumeric(text_, end, token);
    } else if (IsLetter(u) ||
               (u == u'-' && pos_ + 1 < text_.size() && IsLetter(text_[pos_ + 1].unicode()))) {
        end = WordEnd(text_, pos_ + 1);
        token.kind = TokenKind::Word;
        token.unit = text_.sliced(pos_, end - pos_);
        if (end < text_.size() && text_[end] == u'(') {
            token.kind = TokenKind::Function;
            ++end;
        }
    } else if (u == u'#' && pos_ + 1 < text_.size() && IsWordChar(text_[pos_ + 1].unicode())) {
        end = WordEnd(text_, pos_ + 1);
        token.kind = TokenKind::Hash;
        token.unit = text_.sliced(pos_ + 1, end - pos_ - 1);
    } else {
        end = pos_ + 1;
        token.kind = PunctuationKind(u);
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
