#include "color/leading_value.h"

#include "color/ascii_digits.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace color {

namespace {

// More significant digits than any halfway point between doubles has (767); the digits
// beyond only matter through whether one of them is nonzero.
constexpr std::size_t kKeptDigits = 800;

// Digit counts and exponents saturate here, far beyond any double's decimal range.
constexpr std::int64_t kCountCap = 1'000'000'000'000'000;

constexpr bool IsIgnored(QChar c) {
    return c.unicode() == u' ' || c.unicode() == u'\t' || c.unicode() == u'\n';
}

constexpr bool IsSign(QChar c) {
    return c.unicode() == u'+' || c.unicode() == u'-';
}

constexpr bool IsExponentMark(QChar c) {
    const char16_t u = c.unicode();
    return u == u'E' || u == u'e' || u == u'D' || u == u'd';
}

// The index of the first character at or after i that is not ignored.
qsizetype SkipIgnored(QStringView text, qsizetype i) {
    while (i < text.size() && IsIgnored(text[i])) {
        ++i;
    }
    return i;
}

// The hexadecimal run that starts at i (just after "&H"). A run longer than eight digits is
// read as 32-bit when its leading zeros make up the excess, and fails otherwise.
std::optional<double> ReadHex(QStringView text, qsizetype i) {
    std::uint32_t value = 0;
    qsizetype count = 0;
    int significant = 0;
    for (i = SkipIgnored(text, i); i < text.size(); i = SkipIgnored(text, i + 1)) {
        const int digit = HexDigitValue(text[i]);
        if (digit < 0) {
            break;
        }
        if (significant > 0 || digit != 0) {
            if (significant == 8) {
                return std::nullopt;
            }
            ++significant;
        }
        value = value * 16 + static_cast<std::uint32_t>(digit);
        ++count;
    }
    if (count <= 4) {
        return value >= 0x8000u ? static_cast<double>(value) - 65536.0 : static_cast<double>(value);
    }
    return value >= 0x80000000u ? static_cast<double>(value) - 4294967296.0
                                : static_cast<double>(value);
}

// The exponent digits after an exponent mark at i, or 0 when no digit follows the mark.
std::int64_t ReadExponent(QStringView text, qsizetype i) {
    qsizetype j = SkipIgnored(text, i + 1);
    bool negative = false;
    if (j < text.size() && IsSign(text[j])) {
        negative = text[j].unicode() == u'-';
        j = SkipIgnored(text, j + 1);
    }
    std::int64_t exponent = 0;
    for (; j < text.size() && IsAsciiDigit(text[j]); j = SkipIgnored(text, j + 1)) {
        if (exponent < kCountCap) {
            exponent = exponent * 10 + DigitValue(text[j]);
        }
    }
    return negative ? -exponent : exponent;
}

// 0.<digits> * 10^power, correctly rounded; `droppedNonzero` tells that digits were cut off.
double MagnitudeOf(std::string digits, bool droppedNonzero, std::int64_t power) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    if (digits.empty() || power < -330) {
        return 0.0;
    }
    if (power > 310) {
        return kInfinity;
    }
    // A trailing 1 stands for the dropped digits so rounding still sees them.
    if (droppedNonzero) {
        digits.push_back('1');
    }
    std::string token = "0." + digits + "e" + std::to_string(power);
    double magnitude = 0.0;
    const auto result = std::from_chars(token.data(), token.data() + token.size(), magnitude);
    if (result.ec == std::errc::result_out_of_range) {
        magnitude = power > 0 ? kInfinity : 0.0;
    }
    return magnitude;
}

// The decimal number that starts at i, correctly rounded to a double.
double ReadDecimal(QStringView text, qsizetype i) {
    bool negative = false;
    if (i < text.size() && IsSign(text[i])) {
        negative = text[i].unicode() == u'-';
        i = SkipIgnored(text, i + 1);
    }

    // The number is 0.<digits> * 10^(scale + exponent); digits starts with a nonzero digit.
    std::string digits;
    bool droppedNonzero = false;
    bool anyDigit = false;
    std::int64_t scale = 0;
    const auto take = [&](QChar c, bool inFraction) {
        anyDigit = true;
        const char digit = static_cast<char>('0' + DigitValue(c));
        if (digits.empty() && digit == '0') {
            if (inFraction && scale > -kCountCap) {
                --scale;
            }
            return;
        }
        if (!inFraction && scale < kCountCap) {
            ++scale;
        }
        if (digits.size() < kKeptDigits) {
            digits.push_back(digit);
        } else if (digit != '0') {
            droppedNonzero = true;
        }
    };

    for (; i < text.size() && IsAsciiDigit(text[i]); i = SkipIgnored(text, i + 1)) {
        take(text[i], false);
    }
    if (i < text.size() && text[i].unicode() == u'.') {
        for (i = SkipIgnored(text, i + 1); i < text.size() && IsAsciiDigit(text[i]);
             i = SkipIgnored(text, i + 1)) {
            take(text[i], true);
        }
    }
    if (!anyDigit) {
        return 0.0;
    }
    const std::int64_t exponent =
        i < text.size() && IsExponentMark(text[i]) ? ReadExponent(text, i) : 0;

    const double magnitude = MagnitudeOf(digits, droppedNonzero, scale + exponent);
    return negative ? -magnitude : magnitude;
}

} // namespace

std::optional<double> LeadingValue(QStringView text) {
    const qsizetype start = SkipIgnored(text, 0);
    if (start < text.size() && text[start].unicode() == u'&') {
        const qsizetype mark = SkipIgnored(text, start + 1);
        if (mark < text.size() && (text[mark].unicode() == u'H' || text[mark].unicode() == u'h')) {
            return ReadHex(text, mark + 1);
        }
    }
    return ReadDecimal(text, start);
}

} // namespace color
