// Splits the inside of a CSS color function into its tokens: numbers (with a percent sign or a
// unit), words, commas, slashes and the closing parenthesis. One pass, no allocation.
#pragma once

#include <QStringView>

namespace color {

// A CSS number: sign, digits, fraction, exponent. Its value is kept twice: as the nearest
// double, and for hues as the whole part modulo 3600 with the fraction, so that a hue of any
// length turns exactly, however its digits are written (8231e24 as 8.231e27).
struct CssNumber {
    double value = 0; // saturated to +-kCssNumberCap
    double whole = 0; // not saturated (infinite beyond the doubles), for a hue
    bool negative = false;
    bool exponent = false;
    int wholeMod3600 = 0;
    double fraction = 0;
};

// Larger numbers are read as this: every color they could give is already at its limit.
inline constexpr double kCssNumberCap = 1e9;

enum class TokenKind { Number, Percentage, Dimension, Word, Comma, Slash, Close, Other, End };

struct CssToken {
    TokenKind kind = TokenKind::End;
    QStringView text; // the whole token as written
    CssNumber number; // Number, Percentage, Dimension
    QStringView unit; // Dimension: its unit; Word: the word itself
};

// Blanks CSS allows between tokens, and the no-break space people paste.
constexpr bool IsCssBlank(char16_t u) {
    return u == u' ' || u == u'\t' || u == u'\r' || u == u'\n' || u == u'\f' || u == u'\u00A0';
}

class CssScanner {
public:
    CssScanner(QStringView text, qsizetype from) : text_(text), pos_(from) {}

    // Skips the blanks before the next token and reads it.
    CssToken Next();
    qsizetype Position() const { return pos_; }

private:
    QStringView text_;
    qsizetype pos_;
};

// A number filling the whole text, as CSS writes one (no unit).
bool IsCssNumber(QStringView text);

} // namespace color
