#include "color/css_function.h"

#include "color/css_scanner.h"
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

// `word` in any case of ASCII letters equals `lower`.
bool Is(QStringView word, QStringView lower) {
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

const Form* FormNamed(QStringView name) {
    for (const Form& form : kForms) {
        if (Is(name, form.name)) {
            return &form;
        }
    }
    return nullptr;
}

bool IsNone(const CssToken& t) {
    return t.kind == TokenKind::Word && Is(t.unit, u"none");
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
        if (Is(t.unit, u"grad")) {
            circle = 400;
            degreesPerUnit = 0.9;
        } else if (Is(t.unit, u"turn")) {
            circle = 1;
            degreesPerUnit = 360;
        } else if (Is(t.unit, u"rad")) {
            circle = 2 * std::numbers::pi;
            degreesPerUnit = 180 / std::numbers::pi;
        } else if (!Is(t.unit, u"deg")) {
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

Triple SrgbOfHwb(double hue, double white, double black) {
    if (white + black >= 1) {
        const double gray = white / (white + black);
        return {gray, gray, gray};
    }
    Triple rgb = SrgbOfHsl(hue, 1, 0.5);
    for (double& x : rgb) {
        x = x * (1 - white - black) + white;
    }
    return rgb;
}

Triple SrgbOfFamily(Family family, ColorSpace space, const Triple& v, bool& limited) {
    switch (family) {
    case Family::Rgb:
        return v;
    case Family::Hsl:
        if (v[1] < 0) {
            limited = true;
        }
        return SrgbOfHsl(v[0], std::max(v[1], 0.0), v[2]);
    case Family::Hwb:
        return SrgbOfHwb(v[0], v[1], v[2]);
    case Family::Lab:
        return SrgbOf(ColorSpace::Lab, v);
    case Family::Lch:
        return SrgbOf(ColorSpace::Lch, v);
    case Family::Oklab:
        return SrgbOf(ColorSpace::Oklab, v);
    case Family::Oklch:
        return SrgbOf(ColorSpace::Oklch, v);
    case Family::Color:
        return SrgbOf(space, v);
    }
    return v;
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
std::optional<ColorSpace> ReadSpaceName(CssScanner& scanner, QString& refusal) {
    const CssToken first = scanner.Next();
    if (first.kind != TokenKind::Word) {
        refusal = QStringLiteral("color() needs a color space first: %1").arg(kSpaceList);
        return std::nullopt;
    }
    for (const SpaceName& s : kColorSpaces) {
        if (Is(first.unit, s.name)) {
            return s.space;
        }
    }
    refusal = QStringLiteral("%1 is not a color space; color() takes %2")
                  .arg(ShownText(first.unit), kSpaceList);
    return std::nullopt;
}

// Step 1: the tokens up to the closing parenthesis, counted and kept in `args`; a refusal
// when a token can be no value or the parenthesis never closes.
QString ReadArguments(QStringView text, QStringView name, CssScanner& scanner, Arguments& args) {
    bool lastWasValue = false;
    bool lastWasComma = true; // the opening parenthesis counts as a comma here
    for (;;) {
        const CssToken t = scanner.Next();
        switch (t.kind) {
        case TokenKind::End:
            return QStringLiteral("%1 has no closing parenthesis")
                .arg(ShownText(text.first(scanner.Position())));
        case TokenKind::Close:
            args.emptyBetween = args.emptyBetween || (args.commas > 0 && lastWasComma);
            return QString();
        case TokenKind::Other:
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
    }
    if (args.hasAlpha) {
        const std::optional<double> a = ValueOf(args.alpha, Part::Unit);
        if (!a) {
            return QStringLiteral("%1: the opacity %2 is not a number or a percentage")
                .arg(Called(name), ShownText(args.alpha.text));
        }
        color.alpha = std::clamp(*a, 0.0, 1.0);
    }
    return QString();
}

// Step 4: the space's conversion to sRGB, and to OKLab for the gamut mapping.
void ApplySpace(const Form& form, ColorSpace space, const Triple& values, CssFunctionColor& color) {
    color.legacy =
        form.family == Family::Rgb || form.family == Family::Hsl || form.family == Family::Hwb;
    color.srgb = SrgbOfFamily(form.family, space, values, color.limitedOnRead);
    if (!color.legacy) {
        color.oklab = form.family == Family::Oklab   ? values
                      : form.family == Family::Oklch ? OklabOfOklch(values)
                                                     : OklabOfSrgb(color.srgb);
    }
}

CssFunctionReading Refused(QString refusal) {
    return {std::nullopt, std::move(refusal), 0};
}

} // namespace

bool IsCssFunctionName(QStringView name) {
    return FormNamed(name) != nullptr;
}

CssFunctionReading ReadCssFunction(QStringView text, QStringView name, qsizetype open) {
    const Form& form = *FormNamed(name);
    CssScanner scanner(text, open + 1);
    QString refusal;
    ColorSpace space = ColorSpace::Srgb;
    if (form.family == Family::Color) {
        const std::optional<ColorSpace> named = ReadSpaceName(scanner, refusal);
        if (!named) {
            return Refused(refusal);
        }
        space = *named;
    }
    Arguments args;
    refusal = ReadArguments(text, name, scanner, args);
    if (refusal.isEmpty()) {
        refusal = CheckSeparators(form, name, args);
    }
    CssFunctionColor color;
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

} // namespace color
