#include "color/css_function.h"

#include "color/css_color_mix.h"
#include "color/css_math.h"
#include "color/css_scanner.h"
#include "color/css_simple_color.h"
#include "color/gamut_map.h"
#include "color/hsl.h"
#include "color/shown_text.h"

#include <cmath>
#include <numbers>

namespace color {
namespace {

// What one value of a function means; a percentage is scaled as CSS Color 4 says.
enum class Part {
    Channel,
    Percent,
    Hue,
    LabLightness,
    LabAxis,
    LchChroma,
    OkLightness,
    OkAxis,
    OkChroma,
    Unit
};
enum class Family { Rgb, Hsl, Hwb, Lab, Lch, Oklab, Oklch, Color };

struct Form {
    QStringView name;
    Family family;
    bool commas; // also takes the comma syntax of CSS 2
    Part parts[3];
};

constexpr Form kForms[] = {
    {u"rgb", Family::Rgb, true, {Part::Channel, Part::Channel, Part::Channel}},
    {u"rgba", Family::Rgb, true, {Part::Channel, Part::Channel, Part::Channel}},
    {u"hsl", Family::Hsl, true, {Part::Hue, Part::Percent, Part::Percent}},
    {u"hsla", Family::Hsl, true, {Part::Hue, Part::Percent, Part::Percent}},
    {u"hwb", Family::Hwb, false, {Part::Hue, Part::Percent, Part::Percent}},
    {u"lab", Family::Lab, false, {Part::LabLightness, Part::LabAxis, Part::LabAxis}},
    {u"lch", Family::Lch, false, {Part::LabLightness, Part::LchChroma, Part::Hue}},
    {u"oklab", Family::Oklab, false, {Part::OkLightness, Part::OkAxis, Part::OkAxis}},
    {u"oklch", Family::Oklch, false, {Part::OkLightness, Part::OkChroma, Part::Hue}},
    {u"color", Family::Color, false, {Part::Unit, Part::Unit, Part::Unit}},
};

struct SpaceName {
    QStringView name;
    ColorSpace space;
};

constexpr SpaceName kColorSpaces[] = {
    {u"srgb", ColorSpace::Srgb},
    {u"srgb-linear", ColorSpace::SrgbLinear},
    {u"display-p3", ColorSpace::DisplayP3},
    {u"a98-rgb", ColorSpace::A98Rgb},
    {u"prophoto-rgb", ColorSpace::ProphotoRgb},
    {u"rec2020", ColorSpace::Rec2020},
    {u"xyz", ColorSpace::XyzD65},
    {u"xyz-d50", ColorSpace::XyzD50},
    {u"xyz-d65", ColorSpace::XyzD65},
};

const QString kSpaceList = QStringLiteral(
    "srgb, srgb-linear, display-p3, a98-rgb, prophoto-rgb, rec2020, xyz, xyz-d50 or xyz-d65");

const Form* FormNamed(QStringView name) {
    for (const Form& form : kForms) {
        if (IsCssWord(name, form.name)) {
            return &form;
        }
    }
    return nullptr;
}

bool IsNone(const CssToken& t) {
    return t.kind == TokenKind::Word && IsCssWord(t.unit, u"none");
}

// A hue in degrees [0, 360) from a number (degrees) or an angle; an integer part of any
// length, with an exponent or without, turns exactly.
std::optional<double> HueOf(const CssToken& t) {
    if (IsNone(t)) {
        return 0.0;
    }
    const CssNumber& n = t.number;
    double circle = 360; // of the unit
    double degreesPerUnit = 1;
    if (t.kind == TokenKind::Dimension) {
        if (IsCssWord(t.unit, u"grad")) {
            circle = 400;
            degreesPerUnit = 0.9;
        } else if (IsCssWord(t.unit, u"turn")) {
            circle = 1;
            degreesPerUnit = 360;
        } else if (IsCssWord(t.unit, u"rad")) {
            circle = 2 * std::numbers::pi;
            degreesPerUnit = 180 / std::numbers::pi;
        } else if (!IsCssWord(t.unit, u"deg")) {
            return std::nullopt;
        }
    } else if (t.kind != TokenKind::Number) {
        return std::nullopt;
    }
    double turned = 0;
    if (circle != 2 * std::numbers::pi) {
        turned = std::fmod(std::fmod(double(n.wholeMod3600), circle) + n.fraction, circle);
        turned = n.negative ? -turned : turned;
    } else {
        turned = std::isfinite(n.whole) ? std::fmod(n.whole, circle) : 0;
    }
    double degrees = turned * degreesPerUnit;
    if (degrees < 0) {
        degrees += 360;
    }
    return degrees >= 360 || !(degrees >= 0) ? 0.0 : degrees;
}

// A number or percentage scaled to the part's own range; none is 0.
std::optional<double> ValueOf(const CssToken& t, Part part) {
    if (part == Part::Hue) {
        return HueOf(t);
    }
    if (IsNone(t)) {
        return 0.0;
    }
    const double v = t.number.value;
    if (t.kind == TokenKind::Number) {
        switch (part) {
        case Part::Channel:
            return v / 255;
        case Part::Percent:
            return v / 100;
        default:
            return v;
        }
    }
    if (t.kind != TokenKind::Percentage) {
        return std::nullopt;
    }
    switch (part) {
    case Part::LabLightness:
        return v;
    case Part::LabAxis:
        return v * 1.25;
    case Part::LchChroma:
        return v * 1.5;
    case Part::OkAxis:
    case Part::OkChroma:
        return v * 0.004;
    default:
        return v / 100;
    }
}

// Limits a value to its part's range, and tells when that changed it.
double Limited(double v, Part part, bool& limited) {
    double low = -HUGE_VAL;
    double high = HUGE_VAL;
    switch (part) {
    case Part::LabLightness:
        low = 0;
        high = 100;
        break;
    case Part::OkLightness:
        low = 0;
        high = 1;
        break;
    case Part::LchChroma:
    case Part::OkChroma:
        low = 0;
        break;
    default:
        return v;
    }
    if (v < low || v > high) {
        limited = true;
        return v < low ? low : high;
    }
    return v;
}

ColorSpace SpaceOf(Family family, ColorSpace colorSpace) {
    switch (family) {
    case Family::Rgb:
        return ColorSpace::Srgb;
    case Family::Hsl:
        return ColorSpace::Hsl;
    case Family::Hwb:
        return ColorSpace::Hwb;
    case Family::Lab:
        return ColorSpace::Lab;
    case Family::Lch:
        return ColorSpace::Lch;
    case Family::Oklab:
        return ColorSpace::Oklab;
    case Family::Oklch:
        return ColorSpace::Oklch;
    case Family::Color:
        break;
    }
    return colorSpace;
}

constexpr int kKeptValues = 4;

// The tokens between the parentheses, as far as the reading needs them.
struct Arguments {
    CssToken values[kKeptValues]; // the values before the slash, in order
    int count = 0;                // values before the slash, kept or not
    CssToken alpha;
    int alphaCount = 0; // values after the slash
    int commas = 0;
    int slashes = 0;
    bool valuesTouch = false;  // two values with no comma between, where there are commas
    bool emptyBetween = false; // a comma with no value before or after it
    bool none = false;
    bool hasAlpha = false; // after a slash, or a fourth value with commas
};

QString Called(QStringView name) {
    return name.toString().toLower() + QStringLiteral("()");
}

// color()'s first word: the space its three values are in.
std::optional<ColorSpace> ReadSpaceName(const CssToken& first, QString& refusal) {
    if (first.kind != TokenKind::Word) {
        refusal = QStringLiteral("color() needs a color space first: %1").arg(kSpaceList);
        return std::nullopt;
    }
    if (const std::optional<ColorSpace> space = ColorFunctionSpace(first.unit)) {
        return space;
    }
    refusal = QStringLiteral("%1 is not a color space; color() takes %2")
                  .arg(ShownText(first.unit), kSpaceList);
    return std::nullopt;
}

// A math function read into the value it gives, and a channel keyword of a relative color
// into its number; other tokens stay as they are.
bool ValueToken(QStringView text, CssScanner& scanner, const MathContext& context, CssToken& t,
                QString& refusal) {
    if (t.kind == TokenKind::Function && IsMathFunctionName(t.unit)) {
        const qsizetype from = scanner.Position() - t.text.size();
        const std::optional<MathValue> v = ReadMathFunction(scanner, t, context, refusal);
        if (!v) {
            return false;
        }
        t = TokenOf(*v, text.sliced(from, scanner.Position() - from));
    } else if (t.kind == TokenKind::Word) {
        if (const std::optional<double> v = KeywordValue(context, t.unit)) {
            t = TokenOf(MathValue{*v, MathType::Number}, t.text);
        }
    }
    return true;
}

// Step 1: the tokens up to the closing parenthesis, counted and kept in `args`; a refusal
// when a token can be no value or the parenthesis never closes.
QString ReadArguments(QStringView text, QStringView name, CssScanner& scanner, CssToken t,
                      const MathContext& context, Arguments& args) {
    bool lastWasValue = false;
    bool lastWasComma = true; // the opening parenthesis counts as a comma here
    for (;; t = scanner.Next()) {
        QString refusal;
        if (!ValueToken(text, scanner, context, t, refusal)) {
            return QStringLiteral("%1: %2").arg(Called(name), refusal);
        }
        switch (t.kind) {
        case TokenKind::End:
            return QStringLiteral("%1 has no closing parenthesis")
                .arg(ShownText(text.first(scanner.Position())));
        case TokenKind::Unclosed:
            return QStringLiteral("%1 has a comment with no end (*/)").arg(Called(name));
        case TokenKind::Close:
            args.emptyBetween = args.emptyBetween || (args.commas > 0 && lastWasComma);
            return QString();
        case TokenKind::Other:
        case TokenKind::Open:
        case TokenKind::Hash:
        case TokenKind::Function:
            return QStringLiteral("%1 has %2 where a value should be")
                .arg(Called(name), ShownText(t.text));
        case TokenKind::Comma:
            args.emptyBetween = args.emptyBetween || lastWasComma;
            ++args.commas;
            lastWasComma = true;
            lastWasValue = false;
            continue;
        case TokenKind::Slash:
            ++args.slashes;
            lastWasComma = false;
            lastWasValue = false;
            continue;
        default:
            break;
        }
        args.valuesTouch = args.valuesTouch || lastWasValue;
        args.none = args.none || IsNone(t);
        if (args.slashes > 0) {
            args.alpha = t;
            ++args.alphaCount;
        } else {
            if (args.count < kKeptValues) {
                args.values[args.count] = t;
            }
            ++args.count;
        }
        lastWasValue = true;
        lastWasComma = false;
    }
}

QString ThreeValues(QStringView name, int count) {
    return QStringLiteral("%1 needs three values; this has %2").arg(Called(name)).arg(count);
}

// The comma syntax of CSS 2: three or four values, no none, and for rgb() and hsl() the kinds
// it takes; a fourth value becomes the opacity.
QString CheckCommas(const Form& form, QStringView name, Arguments& args) {
    if (!form.commas) {
        return QStringLiteral("%1 takes values separated by blanks, not commas").arg(Called(name));
    }
    if (args.slashes > 0) {
        return QStringLiteral("%1 mixes commas and a slash").arg(Called(name));
    }
    if (args.emptyBetween) {
        return QStringLiteral("%1 has an empty value between commas").arg(Called(name));
    }
    if (args.valuesTouch) {
        return QStringLiteral("%1 mixes commas and blanks between its values").arg(Called(name));
    }
    if (args.count != 3 && args.count != 4) {
        return ThreeValues(name, args.count);
    }
    if (args.none) {
        return QStringLiteral("%1 with commas cannot take none").arg(Called(name));
    }
    args.hasAlpha = args.count == 4;
    if (args.hasAlpha) {
        args.alpha = args.values[3];
        args.count = 3;
    }
    const TokenKind k0 = args.values[0].kind;
    if (form.family == Family::Rgb && (args.values[1].kind != k0 || args.values[2].kind != k0)) {
        return QStringLiteral("%1 with commas takes three numbers or three percentages, not a mix")
            .arg(Called(name));
    }
    if (form.family == Family::Hsl && (args.values[1].kind != TokenKind::Percentage ||
                                       args.values[2].kind != TokenKind::Percentage)) {
        return QStringLiteral("%1 with commas takes percentages for saturation and lightness")
            .arg(Called(name));
    }
    return QString();
}

// Step 2: the separators and the number of values, in the comma or the blank syntax.
QString CheckSeparators(const Form& form, QStringView name, Arguments& args) {
    args.hasAlpha = args.slashes > 0;
    if (args.commas > 0) {
        return CheckCommas(form, name, args);
    }
    if (args.count != 3) {
        return ThreeValues(name, args.count);
    }
    if (args.slashes > 1 || (args.hasAlpha && args.alphaCount != 1)) {
        return QStringLiteral("%1 takes one opacity after a slash").arg(Called(name));
    }
    return QString();
}

// Step 3: each value resolved by the kind of channel it is, then the opacity.
QString ResolveChannels(const Form& form, QStringView name, const Arguments& args, Triple& values,
                        CssFunctionColor& color) {
    for (int i = 0; i < 3; ++i) {
        const CssToken& t = args.values[i];
        const std::optional<double> v = ValueOf(t, form.parts[i]);
        if (!v) {
            return form.parts[i] == Part::Hue
                       ? QStringLiteral("%1: %2 is not a hue; write a number or an angle in deg, "
                                        "grad, rad or turn")
                             .arg(Called(name), ShownText(t.text))
                       : QStringLiteral("%1: %2 is not a number or a percentage")
                             .arg(Called(name), ShownText(t.text));
        }
        values[std::size_t(i)] = Limited(*v, form.parts[i], color.limitedOnRead);
        color.missing[std::size_t(i)] = IsNone(t);
    }
    if (args.hasAlpha) {
        const std::optional<double> a = ValueOf(args.alpha, Part::Unit);
        if (!a) {
            return QStringLiteral("%1: the opacity %2 is not a number or a percentage")
                .arg(Called(name), ShownText(args.alpha.text));
        }
        color.alpha = std::clamp(*a, 0.0, 1.0);
        color.missing[3] = IsNone(args.alpha);
    }
    return QString();
}

// Step 4: the space's conversion to sRGB, and to OKLab for the gamut mapping.
void ApplySpace(const Form& form, ColorSpace space, Triple values, CssFunctionColor& color) {
    color.legacy =
        form.family == Family::Rgb || form.family == Family::Hsl || form.family == Family::Hwb;
    color.space = SpaceOf(form.family, space);
    if (form.family == Family::Hsl && values[1] < 0) {
        color.limitedOnRead = true;
        values[1] = 0;
    }
    color.coordinates = values;
    color.srgb = SrgbOf(color.space, values);
    if (!color.legacy) {
        color.oklab = form.family == Family::Oklab   ? values
                      : form.family == Family::Oklch ? OklabOfOklch(values)
                                                     : OklabOfSrgb(color.srgb);
    }
}

// The channel keywords of a relative color: the origin in the function's space, each channel
// as the number the function reads (rgb() in 0 to 255, a percentage of hsl() as 0 to 100), and
// alpha. A gray's hue, which it has none of, is 0.
struct Origin {
    CssKeyword keywords[4];
    double alpha = 1;
};

Origin OriginIn(const Form& form, ColorSpace space, const CssFunctionColor& origin) {
    const ColorSpace to = SpaceOf(form.family, space);
    const Triple v = Converted(origin.space, to, origin.coordinates);
    const bool xyz = to == ColorSpace::XyzD50 || to == ColorSpace::XyzD65;
    constexpr QStringView kNames[] = {u"rgb", u"hsl", u"hwb", u"lab", u"lch", u"lab", u"lch"};
    const QStringView names =
        form.family == Family::Color ? (xyz ? u"xyz" : u"rgb") : kNames[std::size_t(form.family)];
    const double scales[] = {form.family == Family::Rgb ? 255.0 : 1.0,
                             form.family == Family::Rgb                                 ? 255.0
                             : form.family == Family::Hsl || form.family == Family::Hwb ? 100.0
                                                                                        : 1.0};
    Origin o;
    for (std::size_t i = 0; i < 3; ++i) {
        const double scale = i == 0 ? scales[0] : scales[1];
        o.keywords[i] = {names.sliced(qsizetype(i), 1), std::isnan(v[i]) ? 0 : v[i] * scale};
    }
    o.keywords[3] = {u"alpha", origin.alpha};
    o.alpha = origin.alpha;
    return o;
}

CssFunctionReading Refused(QString refusal) {
    return {std::nullopt, std::move(refusal), 0};
}

// The three values and the opacity of a function, plain or relative to `origin`.
CssFunctionReading ReadValues(QStringView text, QStringView name, CssScanner& scanner,
                              CssToken first, const CssFunctionColor* origin, int depth) {
    const Form& form = *FormNamed(name);
    QString refusal;
    ColorSpace space = ColorSpace::Srgb;
    if (form.family == Family::Color) {
        const std::optional<ColorSpace> named = ReadSpaceName(first, refusal);
        if (!named) {
            return Refused(refusal);
        }
        space = *named;
        first = scanner.Next();
    }
    Origin relative;
    MathContext context{nullptr, 0, depth};
    if (origin != nullptr) {
        relative = OriginIn(form, space, *origin);
        context = {relative.keywords, 4, depth};
    }
    Arguments args;
    refusal = ReadArguments(text, name, scanner, first, context, args);
    if (refusal.isEmpty() && origin != nullptr && args.commas > 0) {
        refusal = QStringLiteral("%1 with from takes values separated by blanks, not commas")
                      .arg(Called(name));
    }
    if (refusal.isEmpty()) {
        refusal = CheckSeparators(form, name, args);
    }
    CssFunctionColor color;
    color.alpha = relative.alpha;
    Triple values{};
    if (refusal.isEmpty()) {
        refusal = ResolveChannels(form, name, args, values, color);
    }
    if (!refusal.isEmpty()) {
        return Refused(refusal);
    }
    ApplySpace(form, space, values, color);
    return {color, QString(), scanner.Position()};
}

QString TooDeep() {
    return QStringLiteral("The text nests functions or parentheses more than %1 deep")
        .arg(kMaxCssNesting);
}

} // namespace

std::optional<ColorSpace> ColorFunctionSpace(QStringView name) {
    for (const SpaceName& s : kColorSpaces) {
        if (IsCssWord(name, s.name)) {
            return s.space;
        }
    }
    return std::nullopt;
}

bool IsCssFunctionName(QStringView name) {
    return FormNamed(name) != nullptr || IsCssWord(name, u"color-mix");
}

CssFunctionReading ReadCssFunction(QStringView text, QStringView name, qsizetype open, int depth) {
    if (depth + 1 > kMaxCssNesting) {
        return Refused(TooDeep());
    }
    if (IsCssWord(name, u"color-mix")) {
        return ReadColorMix(text, open, depth + 1);
    }
    CssScanner scanner(text, open + 1);
    const CssToken first = scanner.Next();
    if (first.kind != TokenKind::Word || !IsCssWord(first.unit, u"from")) {
        return ReadValues(text, name, scanner, first, nullptr, depth + 1);
    }
    const CssFunctionReading origin = ReadCssColor(text, scanner, scanner.Next(), depth + 1);
    if (!origin.color) {
        // Named by the outermost function only, so that nesting cannot lengthen the reason.
        return Refused(depth > 0 ? origin.refusal
                                 : QStringLiteral("%1 from: %2").arg(Called(name), origin.refusal));
    }
    return ReadValues(text, name, scanner, scanner.Next(), &*origin.color, depth + 1);
}

CssFunctionReading ReadCssColor(QStringView text, CssScanner& scanner, const CssToken& first,
                                int depth) {
    CssFunctionColor color;
    color.legacy = true;
    switch (first.kind) {
    case TokenKind::Function: {
        if (!IsCssFunctionName(first.unit)) {
            return Refused(
                QStringLiteral("%1() is not a color function").arg(ShownText(first.unit)));
        }
        const CssFunctionReading nested =
            ReadCssFunction(text, first.unit, scanner.Position() - 1, depth);
        scanner.MoveTo(nested.end);
        return nested;
    }
    case TokenKind::Hash: {
        const std::optional<HexColor> hex = HexColorOf(first.unit);
        if (!hex) {
            return Refused(QStringLiteral("%1 is not a hex color").arg(ShownText(first.text)));
        }
        color.srgb = SrgbOfRgb(hex->rgb);
        color.alpha = hex->alpha;
        break;
    }
    case TokenKind::Word: {
        const std::optional<Rgb> named = CssNamedColor(first.unit);
        if (!named && !IsCssWord(first.unit, u"transparent")) {
            return Refused(
                IsCssWord(first.unit, u"currentcolor")
                    ? QStringLiteral("currentcolor needs a page: it is the color of "
                                     "the text around it")
                    : QStringLiteral("%1 is not a color name").arg(ShownText(first.unit)));
        }
        color.srgb = SrgbOfRgb(named.value_or(Rgb{0, 0, 0}));
        color.alpha = named ? 1 : 0;
        break;
    }
    default:
        return Refused(
            QStringLiteral("%1 stands where a color should be")
                .arg(ShownText(first.kind == TokenKind::End ? QStringView(u")") : first.text)));
    }
    color.coordinates = color.srgb;
    return {color, QString(), scanner.Position()};
}

} // namespace color
