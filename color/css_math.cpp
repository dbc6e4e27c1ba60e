#include "color/css_math.h"

#include "color/shown_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace color {
namespace {

enum class Op {
    Calc,
    Min,
    Max,
    Clamp,
    Round,
    Mod,
    Rem,
    Abs,
    Sign,
    Sin,
    Cos,
    Tan,
    Asin,
    Acos,
    Atan,
    Atan2,
    Pow,
    Sqrt,
    Hypot,
    Log,
    Exp
};

struct MathFunction {
    QStringView name;
    Op op;
    int fewest; // values it takes
    int most;   // 0: any number
};

constexpr MathFunction kFunctions[] = {
    {u"calc", Op::Calc, 1, 1},   {u"min", Op::Min, 1, 0},     {u"max", Op::Max, 1, 0},
    {u"clamp", Op::Clamp, 3, 3}, {u"round", Op::Round, 1, 2}, {u"mod", Op::Mod, 2, 2},
    {u"rem", Op::Rem, 2, 2},     {u"abs", Op::Abs, 1, 1},     {u"sign", Op::Sign, 1, 1},
    {u"sin", Op::Sin, 1, 1},     {u"cos", Op::Cos, 1, 1},     {u"tan", Op::Tan, 1, 1},
    {u"asin", Op::Asin, 1, 1},   {u"acos", Op::Acos, 1, 1},   {u"atan", Op::Atan, 1, 1},
    {u"atan2", Op::Atan2, 2, 2}, {u"pow", Op::Pow, 2, 2},     {u"sqrt", Op::Sqrt, 1, 1},
    {u"hypot", Op::Hypot, 1, 0}, {u"log", Op::Log, 1, 2},     {u"exp", Op::Exp, 1, 1},
};

enum class Rounding { Nearest, Up, Down, ToZero };

const MathFunction* FunctionNamed(QStringView name) {
    for (const MathFunction& f : kFunctions) {
        if (IsCssWord(name, f.name)) {
            return &f;
        }
    }
    return nullptr;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

// Units measured against a font, a viewport or a container: only a page has them.
constexpr QStringView kPageUnits[] = {
    u"em",  u"rem",   u"ex",    u"rex", u"cap",   u"rcap",  u"ch",  u"rch",   u"ic",
    u"ric", u"lh",    u"rlh",   u"vw",  u"vh",    u"vi",    u"vb",  u"vmin",  u"vmax",
    u"svw", u"svh",   u"svi",   u"svb", u"svmin", u"svmax", u"lvw", u"lvh",   u"lvi",
    u"lvb", u"lvmin", u"lvmax", u"dvw", u"dvh",   u"dvi",   u"dvb", u"dvmin", u"dvmax",
    u"cqw", u"cqh",   u"cqi",   u"cqb", u"cqmin", u"cqmax"};
constexpr QStringView kLengthUnits[] = {u"px", u"cm", u"mm", u"q", u"in", u"pt", u"pc"};

template <std::size_t N> bool OneOf(QStringView unit, const QStringView (&units)[N]) {
    return std::any_of(std::begin(units), std::end(units),
                       [unit](QStringView u) { return IsCssWord(unit, u); });
}

std::optional<double> DegreesPerUnit(QStringView unit) {
    if (IsCssWord(unit, u"deg")) {
        return 1.0;
    }
    if (IsCssWord(unit, u"grad")) {
        return 0.9;
    }
    if (IsCssWord(unit, u"rad")) {
        return kDegreesPerRadian;
    }
    if (IsCssWord(unit, u"turn")) {
        return 360.0;
    }
    return std::nullopt;
}

QString TypeName(MathType type) {
    switch (type) {
    case MathType::Number:
        return QStringLiteral("a number");
    case MathType::Percent:
        return QStringLiteral("a percentage");
    case MathType::Angle:
        return QStringLiteral("an angle");
    }
    return QString();
}

bool IsSign(const CssToken& t, char16_t sign) {
    return t.kind == TokenKind::Other && t.text.size() == 1 && t.text[0] == sign;
}

// mod() takes the sign of its divisor, rem() that of the divided value.
double Mod(double a, double b) {
    if (std::isinf(b) && a != 0 && std::signbit(a) != std::signbit(b)) {
        return kNaN;
    }
    double r = std::fmod(a, b);
    if (r != 0 && std::signbit(r) != std::signbit(b)) {
        r += b;
    }
    return r;
}

double Round(Rounding how, double a, double b) {
    b = std::fabs(b);
    if (!(b > 0) || (std::isinf(a) && std::isinf(b))) {
        return kNaN;
    }
    if (std::isinf(a)) {
        return a;
    }
    const double lower = std::isinf(b) ? (a < 0 ? -kInfinity : 0.0) : std::floor(a / b) * b;
    const double upper = std::isinf(b) ? (a > 0 ? kInfinity : 0.0) : lower + b;
    if (lower == a) {
        return a;
    }
    switch (how) {
    case Rounding::Up:
        return upper;
    case Rounding::Down:
        return lower;
    case Rounding::ToZero:
        return std::fabs(lower) < std::fabs(upper) ? lower : upper;
    case Rounding::Nearest:
        break;
    }
    if (std::isinf(b)) {
        return std::copysign(0.0, a);
    }
    return a - lower < upper - a ? lower : upper;
}

// min() and max() give NaN when any value is NaN.
double Extreme(double a, double b, bool largest) {
    if (std::isnan(a) || std::isnan(b)) {
        return kNaN;
    }
    return largest ? std::max(a, b) : std::min(a, b);
}

class MathReader {
public:
    MathReader(CssScanner& scanner, const MathContext& context, QString& refusal)
        : scanner_(scanner), context_(context), refusal_(refusal) {}

    std::optional<MathValue> Call(const CssToken& function, int depth);

private:
    std::optional<MathValue> Sum(const CssToken& first, int depth, CssToken& after);
    std::optional<MathValue> Product(const CssToken& first, int depth, CssToken& after);
    std::optional<MathValue> Term(const CssToken& t, int depth);
    std::optional<MathValue> Word(const CssToken& t);
    std::optional<MathValue> Dimension(const CssToken& t);
    std::optional<MathValue> Times(MathValue a, MathValue b, bool divide, const CssToken& sign);
    bool Same(MathValue a, MathValue b, QStringView where);
    struct Values3 {
        MathValue at[3];
        bool absent[3] = {}; // none in clamp()
        int count = 0;
    };
    bool Values(const MathFunction& f, CssToken first, int depth, Values3& v);
    std::optional<MathValue> Stepped(const MathFunction& f, const Values3& v, Rounding rounding);
    std::optional<MathValue> Trigonometric(const MathFunction& f, const Values3& v);
    std::optional<MathValue> Exponential(const MathFunction& f, const Values3& v);
    std::optional<double> Number(MathValue x);
    std::optional<MathValue> Fold(const MathFunction& f, MathValue a, MathValue b);
    std::optional<Rounding> Strategy(const CssToken& t);
    std::optional<MathValue> Fail(QString reason) {
        if (refusal_.isEmpty()) {
            refusal_ = std::move(reason);
        }
        return std::nullopt;
    }

    CssScanner& scanner_;
    const MathContext& context_;
    QString& refusal_;
    QString called_; // the function being read, for messages
};

std::optional<MathValue> MathReader::Term(const CssToken& t, int depth) {
    switch (t.kind) {
    case TokenKind::Number:
        return MathValue{t.number.whole, MathType::Number};
    case TokenKind::Percentage:
        return MathValue{t.number.whole, MathType::Percent};
    case TokenKind::Dimension:
        return Dimension(t);
    case TokenKind::Word:
        return Word(t);
    case TokenKind::Open: {
        if (depth + 1 > kMaxCssNesting) {
            return Fail(QStringLiteral("The text nests functions or parentheses more than %1 deep")
                            .arg(kMaxCssNesting));
        }
        CssToken after;
        const std::optional<MathValue> v = Sum(scanner_.Next(), depth + 1, after);
        if (v && after.kind != TokenKind::Close) {
            return Fail(QStringLiteral("%1 has %2 where ) should close a parenthesis")
                            .arg(called_, ShownText(after.text)));
        }
        return v;
    }
    case TokenKind::Function:
        if (FunctionNamed(t.unit) == nullptr) {
            return Fail(QStringLiteral("%1() is not a math function").arg(ShownText(t.unit)));
        }
        return Call(t, depth + 1);
    case TokenKind::End:
    case TokenKind::Unclosed:
        return Fail(QStringLiteral("%1 has no closing parenthesis").arg(called_));
    default:
        return Fail(
            QStringLiteral("%1 has %2 where a value should be").arg(called_, ShownText(t.text)));
    }
}

std::optional<MathValue> MathReader::Word(const CssToken& t) {
    constexpr struct {
        QStringView name;
        double value;
    } kConstants[] = {{u"e", std::numbers::e},
                      {u"pi", std::numbers::pi},
                      {u"infinity", kInfinity},
                      {u"-infinity", -kInfinity},
                      {u"nan", kNaN}};
    for (const auto& c : kConstants) {
        if (IsCssWord(t.unit, c.name)) {
            return MathValue{c.value, MathType::Number};
        }
    }
    if (const std::optional<double> v = KeywordValue(context_, t.unit)) {
        return MathValue{*v, MathType::Number};
    }
    return Fail(QStringLiteral("%1: %2 is no number, constant (e, pi, infinity, NaN) or channel")
                    .arg(called_, ShownText(t.unit)));
}

std::optional<MathValue> MathReader::Dimension(const CssToken& t) {
    if (const std::optional<double> perUnit = DegreesPerUnit(t.unit)) {
        return MathValue{t.number.whole * *perUnit, MathType::Angle};
    }
    const QString unit = ShownText(t.unit);
    if (OneOf(t.unit, kPageUnits)) {
        return Fail(QStringLiteral("%1: %2 needs a page to measure %3 against (its font, viewport "
                                   "or container); a color takes numbers, percentages and angles")
                        .arg(called_, ShownText(t.text), unit));
    }
    if (OneOf(t.unit, kLengthUnits)) {
        return Fail(QStringLiteral("%1: %2 is a length; a color takes numbers, percentages and "
                                   "angles")
                        .arg(called_, ShownText(t.text)));
    }
    return Fail(QStringLiteral("%1: %2 is not a unit a color takes; write deg, grad, rad or turn")
                    .arg(called_, unit));
}

bool MathReader::Same(MathValue a, MathValue b, QStringView where) {
    if (a.type == b.type) {
        return true;
    }
    Fail(QStringLiteral("%1 %2 %3 with %4: in a color a percentage is of the channel's range")
             .arg(called_, where.toString(), TypeName(a.type), TypeName(b.type)));
    return false;
}

std::optional<MathValue> MathReader::Times(MathValue a, MathValue b, bool divide,
                                           const CssToken& sign) {
    if (divide) {
        if (b.type != MathType::Number) {
            return Fail(QStringLiteral("%1 divides by %2; it can divide by numbers only")
                            .arg(called_, TypeName(b.type)));
        }
        return MathValue{a.value / b.value, a.type};
    }
    if (a.type != MathType::Number && b.type != MathType::Number) {
        return Fail(QStringLiteral("%1 multiplies %2 by %3 at %4; one of them must be a number")
                        .arg(called_, TypeName(a.type), TypeName(b.type), ShownText(sign.text)));
    }
    return MathValue{a.value * b.value, a.type == MathType::Number ? b.type : a.type};
}

std::optional<MathValue> MathReader::Product(const CssToken& first, int depth, CssToken& after) {
    std::optional<MathValue> v = Term(first, depth);
    while (v) {
        after = scanner_.Next();
        const bool divide = after.kind == TokenKind::Slash;
        if (!divide && !IsSign(after, u'*')) {
            return v;
        }
        const std::optional<MathValue> right = Term(scanner_.Next(), depth);
        v = right ? Times(*v, *right, divide, after) : std::nullopt;
    }
    return v;
}

std::optional<MathValue> MathReader::Sum(const CssToken& first, int depth, CssToken& after) {
    std::optional<MathValue> v = Product(first, depth, after);
    while (v && (IsSign(after, u'+') || IsSign(after, u'-'))) {
        const bool minus = after.text[0] == u'-';
        const CssToken next = scanner_.Next();
        if (!after.blankBefore || !next.blankBefore) {
            return Fail(QStringLiteral("%1 needs blanks on both sides of %2")
                            .arg(called_, ShownText(after.text)));
        }
        const std::optional<MathValue> right = Product(next, depth, after);
        if (!right || !Same(*v, *right, minus ? u"subtracts" : u"adds")) {
            return std::nullopt;
        }
        v->value = minus ? v->value - right->value : v->value + right->value;
    }
    return v;
}

std::optional<Rounding> MathReader::Strategy(const CssToken& t) {
    if (t.kind != TokenKind::Word) {
        return std::nullopt;
    }
    constexpr struct {
        QStringView name;
        Rounding rounding;
    } kStrategies[] = {{u"nearest", Rounding::Nearest},
                       {u"up", Rounding::Up},
                       {u"down", Rounding::Down},
                       {u"to-zero", Rounding::ToZero}};
    for (const auto& s : kStrategies) {
        if (IsCssWord(t.unit, s.name)) {
            return s.rounding;
        }
    }
    return std::nullopt;
}

// Two values of min(), max() and hypot() made one as they are read, so any number of them
// takes no room.
std::optional<MathValue> MathReader::Fold(const MathFunction& f, MathValue a, MathValue b) {
    if (!Same(a, b, u"compares")) {
        return std::nullopt;
    }
    if (f.op == Op::Hypot) {
        return MathValue{std::hypot(a.value, b.value), a.type};
    }
    return MathValue{Extreme(a.value, b.value, f.op == Op::Max), a.type};
}

// The values between the commas, with the separators checked and the arity of `f`.
bool MathReader::Values(const MathFunction& f, CssToken first, int depth, Values3& v) {
    CssToken after;
    do {
        std::optional<MathValue> value;
        const bool slot = v.count < 3 && f.op == Op::Clamp && v.count != 1;
        if (slot && first.kind == TokenKind::Word && IsCssWord(first.unit, u"none")) {
            v.absent[v.count] = true;
            value = MathValue{};
            after = scanner_.Next();
        } else {
            value = Sum(first, depth, after);
        }
        if (!value) {
            return false;
        }
        if (f.most == 0 && v.count == 1) {
            value = Fold(f, v.at[0], *value);
            if (!value) {
                return false;
            }
            v.at[0] = *value;
        } else if (v.count < 3) {
            v.at[v.count++] = *value;
        } else {
            ++v.count;
        }
        if (after.kind == TokenKind::Comma) {
            first = scanner_.Next();
        }
    } while (after.kind == TokenKind::Comma);
    if (after.kind == TokenKind::End || after.kind == TokenKind::Unclosed) {
        Fail(QStringLiteral("%1 has no closing parenthesis").arg(called_));
        return false;
    }
    if (after.kind != TokenKind::Close) {
        Fail(QStringLiteral("%1 has %2 where a comma or ) should be")
                 .arg(called_, ShownText(after.text)));
        return false;
    }
    if (v.count < f.fewest || (f.most > 0 && v.count > f.most)) {
        Fail(f.fewest == f.most || f.most == 0
                 ? QStringLiteral("%1 takes %2 value(s) between commas")
                       .arg(called_, QString::number(f.fewest))
                 : QStringLiteral("%1 takes %2 to %3 values between commas")
                       .arg(called_, QString::number(f.fewest), QString::number(f.most)));
        return false;
    }
    return true;
}

std::optional<MathValue> MathReader::Call(const CssToken& function, int depth) {
    const MathFunction& f = *FunctionNamed(function.unit);
    called_ = function.unit.toString().toLower() + QStringLiteral("()");
    if (depth > kMaxCssNesting) {
        return Fail(QStringLiteral("The text nests functions or parentheses more than %1 deep")
                        .arg(kMaxCssNesting));
    }
    Rounding rounding = Rounding::Nearest;
    CssToken first = scanner_.Next();
    if (f.op == Op::Round) {
        if (const std::optional<Rounding> r = Strategy(first)) {
            rounding = *r;
            if (scanner_.Next().kind != TokenKind::Comma) {
                return Fail(
                    QStringLiteral("round() needs a comma after %1").arg(ShownText(first.unit)));
            }
            first = scanner_.Next();
        }
    }
    Values3 v;
    if (!Values(f, first, depth, v)) {
        return std::nullopt;
    }
    switch (f.op) {
    case Op::Sin:
    case Op::Cos:
    case Op::Tan:
    case Op::Asin:
    case Op::Acos:
    case Op::Atan:
    case Op::Atan2:
        return Trigonometric(f, v);
    case Op::Pow:
    case Op::Sqrt:
    case Op::Log:
    case Op::Exp:
        return Exponential(f, v);
    default:
        return Stepped(f, v, rounding);
    }
}

std::optional<MathValue> MathReader::Stepped(const MathFunction& f, const Values3& v,
                                             Rounding rounding) {
    const MathValue a = v.at[0];
    switch (f.op) {
    case Op::Clamp: {
        if ((!v.absent[0] && !Same(v.at[0], v.at[1], u"compares")) ||
            (!v.absent[2] && !Same(v.at[1], v.at[2], u"compares"))) {
            return std::nullopt;
        }
        double x = v.absent[2] ? v.at[1].value : Extreme(v.at[1].value, v.at[2].value, false);
        x = v.absent[0] ? x : Extreme(v.at[0].value, x, true);
        return MathValue{x, v.at[1].type};
    }
    case Op::Round:
        if (v.count == 1 && a.type != MathType::Number) {
            return Fail(
                QStringLiteral("round() of %1 needs the step to round to").arg(TypeName(a.type)));
        }
        if (v.count == 2 && !Same(a, v.at[1], u"rounds")) {
            return std::nullopt;
        }
        return MathValue{Round(rounding, a.value, v.count == 2 ? v.at[1].value : 1), a.type};
    case Op::Mod:
    case Op::Rem:
        if (!Same(a, v.at[1], f.op == Op::Mod ? u"takes mod() of" : u"takes rem() of")) {
            return std::nullopt;
        }
        return MathValue{f.op == Op::Mod ? Mod(a.value, v.at[1].value)
                                         : std::fmod(a.value, v.at[1].value),
                         a.type};
    case Op::Abs:
    case Op::Hypot:
        return MathValue{std::fabs(a.value), a.type};
    case Op::Sign:
        return MathValue{a.value > 0 ? 1.0 : a.value < 0 ? -1.0 : a.value, MathType::Number};
    default: // calc(), min(), max(): the value as folded
        return a;
    }
}

std::optional<double> MathReader::Number(MathValue x) {
    if (x.type != MathType::Number) {
        Fail(QStringLiteral("%1 takes numbers, not %2").arg(called_, TypeName(x.type)));
        return std::nullopt;
    }
    return x.value;
}

std::optional<MathValue> MathReader::Trigonometric(const MathFunction& f, const Values3& v) {
    const MathValue a = v.at[0];
    if (f.op == Op::Atan2) {
        if (!Same(a, v.at[1], u"takes atan2() of")) {
            return std::nullopt;
        }
        return MathValue{std::atan2(a.value, v.at[1].value) * kDegreesPerRadian, MathType::Angle};
    }
    if (f.op == Op::Asin || f.op == Op::Acos || f.op == Op::Atan) {
        const std::optional<double> x = Number(a);
        if (!x) {
            return std::nullopt;
        }
        const double r = f.op == Op::Asin   ? std::asin(*x)
                         : f.op == Op::Acos ? std::acos(*x)
                                            : std::atan(*x);
        return MathValue{r * kDegreesPerRadian, MathType::Angle};
    }
    if (a.type == MathType::Percent) {
        return Fail(QStringLiteral("%1 takes a number or an angle, not a percentage").arg(called_));
    }
    const double radians = a.type == MathType::Angle ? a.value / kDegreesPerRadian : a.value;
    const double r = f.op == Op::Sin   ? std::sin(radians)
                     : f.op == Op::Cos ? std::cos(radians)
                                       : std::tan(radians);
    return MathValue{r, MathType::Number};
}

std::optional<MathValue> MathReader::Exponential(const MathFunction& f, const Values3& v) {
    const std::optional<double> x = Number(v.at[0]);
    const std::optional<double> y = v.count == 2 ? Number(v.at[1]) : std::optional<double>(0.0);
    if (!x || !y) {
        return std::nullopt;
    }
    switch (f.op) {
    case Op::Pow:
        return MathValue{std::pow(*x, *y), MathType::Number};
    case Op::Sqrt:
        return MathValue{std::sqrt(*x), MathType::Number};
    case Op::Exp:
        return MathValue{std::exp(*x), MathType::Number};
    default:
        return MathValue{v.count == 2 ? std::log(*x) / std::log(*y) : std::log(*x),
                         MathType::Number};
    }
}

} // namespace

std::optional<double> KeywordValue(const MathContext& context, QStringView word) {
    for (int i = 0; i < context.keywordCount; ++i) {
        if (IsCssWord(word, context.keywords[i].name)) {
            return context.keywords[i].value;
        }
    }
    return std::nullopt;
}

bool IsMathFunctionName(QStringView name) {
    return FunctionNamed(name) != nullptr;
}

std::optional<MathValue> ReadMathFunction(CssScanner& scanner, const CssToken& function,
                                          const MathContext& context, QString& refusal) {
    MathReader reader(scanner, context, refusal);
    std::optional<MathValue> v = reader.Call(function, context.depth + 1);
    if (v && std::isnan(v->value)) {
        v->value = 0;
    }
    return v;
}

CssToken TokenOf(MathValue value, QStringView text) {
    CssToken t;
    t.text = text;
    const double x = std::isnan(value.value) ? 0.0 : value.value;
    t.number.whole = x;
    t.number.value = std::clamp(x, -kCssNumberCap, kCssNumberCap);
    t.number.negative = std::signbit(x);
    // A hue turns by the whole part modulo 3600 and the fraction; an infinite one is 0.
    const double magnitude = std::fabs(x);
    if (std::isfinite(magnitude)) {
        const double whole = std::floor(magnitude);
        t.number.wholeMod3600 = int(std::fmod(whole, 3600));
        t.number.fraction = magnitude - whole;
    }
    switch (value.type) {
    case MathType::Number:
        t.kind = TokenKind::Number;
        break;
    case MathType::Percent:
        t.kind = TokenKind::Percentage;
        break;
    case MathType::Angle:
        t.kind = TokenKind::Dimension;
        t.unit = u"deg";
        break;
    }
    return t;
}

} // namespace color
