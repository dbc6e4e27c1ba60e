// The math functions of CSS Values 4 (calc(), min(), max(), clamp(), round(), mod(), rem(),
// abs(), sign(), the trigonometric and the exponential ones) with numbers, percentages and
// angles, read into the one value they compute, as a color function's value takes it.
#pragma once

#include "color/css_scanner.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace color {

// Functions and parentheses nested deeper than this are refused: the reading stays shallow.
inline constexpr int kMaxCssNesting = 32;

enum class MathType { Number, Percent, Angle };

struct MathValue {
    double value = 0; // a percentage in percent, an angle in degrees
    MathType type = MathType::Number;
};

// A word standing for a number: a channel of a relative color's origin ("r", "alpha"...).
struct CssKeyword {
    QStringView name;
    double value = 0;
};

struct MathContext {
    const CssKeyword* keywords = nullptr;
    int keywordCount = 0;
    int depth = 0; // functions and parentheses around the one read
};

// The value of a keyword of the context, if `word` (any case) is one.
std::optional<double> KeywordValue(const MathContext& context, QStringView word);

bool IsMathFunctionName(QStringView name);

// Reads the math function whose name and "(" the scanner just gave as `function`, through its
// closing parenthesis. NaN comes out as 0, as CSS resolves it; infinities stay infinite.
std::optional<MathValue> ReadMathFunction(CssScanner& scanner, const CssToken& function,
                                          const MathContext& context, QString& refusal);

// A value as the token a color function reads: a number, a percentage or an angle in degrees;
// `text` is the function as written. Infinite values become the largest number CSS reads.
CssToken TokenOf(MathValue value, QStringView text);

} // namespace color
