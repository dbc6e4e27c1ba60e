// Splits the inside of a CSS color function into its tokens: numbers (with a percent sign or a
// unit), words, functions, hex colors, commas, slashes, parentheses and the signs of math.
// Comments count as blanks. One pass, no allocation.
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

enum class TokenKind {
    Number,
    Percentage,
    Dimension,
    Word,
    Function, // a word and its "(" (no blank between)
    Hash,     // # and the letters and digits after it
    Comma,
    Slash,
    Open,
    Close,
    Other,    // one character: the signs of math (+ - *) and anything else
    Unclosed, // a comment with no end
    End
};

struct CssToken {
    TokenKind kind = TokenKind::End;
    QStringView text;         // the whole token as written
    CssNumber number;         // Number, Percentage, Dimension
    QStringView unit;         // Dimension: its unit; Word and Function: the word; Hash: the digits
    bool blankBefore = false; // a blank (not only a comment) stood before it
};

// Blanks CSS allows between tokens, and the no-break space people paste.
constexpr bool IsCssBlank(char16_t u) {
    return u == u' ' || u == u'\t' || u == u'\r' || u == u'\n' || u == u'\f' || u == u'\u00A0';
}

// `word` in any case of ASCII letters (as CSS compares its words) equals `lower`.
constexpr bool IsCssWord(QStringView word, QStringView lower) {
    if (word.size() != lower.size()) {
        return false;
    }
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t u = word[i].unicode();
        if ((u >= u'A' && u <= u'Z' ? char16_t(u - u'A' + u'a') : u) != lower[i].unicode()) {
            return false;
        }
    }
    return true;
}

class CssScanner {
public:
    CssScanner(QStringView text, qsizetype from) : text_(text), pos_(from) {}

    // Skips the blanks and comments before the next token and reads it.
    CssToken Next();
    qsizetype Position() const { return pos_; }
    // Goes on reading from `position`, where a nested reading ended.
    void MoveTo(qsizetype position) { pos_ = position; }

private:
    QStringView text_;
    qsizetype pos_;
};

// A number filling the whole text, as CSS writes one (no unit).
bool IsCssNumber(QStringView text);

// Where the blanks and comments starting at `from` end; `unclosed` tells a comment that never
// ends (it then runs to the end of the text).
qsizetype SkipCssBlanks(QStringView text, qsizetype from, bool* unclosed = nullptr,
                        bool* blanks = nullptr);

} // namespace color
