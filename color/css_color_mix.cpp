#include "color/css_color_mix.h"

#include "color/css_math.h"
#include "color/shown_text.h"

#include <cmath>

namespace color {
namespace {

// Which channels of two spaces stand for the same thing, so that a none carries over from a
// color to the space it is mixed in.
enum class Analog { None, Red, Green, Blue, Lightness, Colorfulness, Hue, OpponentA, OpponentB };

struct MixSpace {
    QStringView name;
    ColorSpace space;
};

// Beside the spaces of color().
constexpr MixSpace kMixSpaces[] = {
    {u"lab", ColorSpace::Lab}, {u"oklab", ColorSpace::Oklab}, {u"hsl", ColorSpace::Hsl},
    {u"hwb", ColorSpace::Hwb}, {u"lch", ColorSpace::Lch},     {u"oklch", ColorSpace::Oklch},
};

enum class HueMethod { Shorter, Longer, Increasing, Decreasing };

Analog AnalogOf(ColorSpace space, std::size_t i) {
    switch (space) {
    case ColorSpace::Lab:
    case ColorSpace::Oklab:
        return i == 0 ? Analog::Lightness : i == 1 ? Analog::OpponentA : Analog::OpponentB;
    case ColorSpace::Lch:
    case ColorSpace::Oklch:
        return i == 0 ? Analog::Lightness : i == 1 ? Analog::Colorfulness : Analog::Hue;
    case ColorSpace::Hsl:
        return i == 0 ? Analog::Hue : i == 1 ? Analog::Colorfulness : Analog::Lightness;
    case ColorSpace::Hwb:
        return i == 0 ? Analog::Hue : Analog::None;
    default: // the RGB spaces and XYZ
        return i == 0 ? Analog::Red : i == 1 ? Analog::Green : Analog::Blue;
    }
}

// Where the hue is among the channels of a polar space, or -1.
int HueIndex(ColorSpace space) {
    switch (space) {
    case ColorSpace::Hsl:
    case ColorSpace::Hwb:
        return 0;
    case ColorSpace::Lch:
    case ColorSpace::Oklch:
        return 2;
    default:
        return -1;
    }
}

struct Method {
    ColorSpace space = ColorSpace::Oklab;
    HueMethod hue = HueMethod::Shorter;
};

// One color in the space of the mix: NaN stands for a missing channel.
struct Mixed {
    Triple c{};
    double alpha = 1; // NaN when missing
};

Mixed InSpace(const CssFunctionColor& color, ColorSpace to) {
    Mixed m;
    m.c = Converted(color.space, to, color.coordinates);
    for (std::size_t i = 0; i < 3; ++i) {
        const Analog analog = AnalogOf(to, i);
        for (std::size_t j = 0; j < 3; ++j) {
            const bool same = color.space == to ? i == j : analog == AnalogOf(color.space, j);
            if (color.missing[j] && same && analog != Analog::None) {
                m.c[i] = std::nan("");
            }
        }
    }
    m.alpha = color.missing[3] ? std::nan("") : color.alpha;
    return m;
}

// The two hues made ready to interpolate, as the hue method says.
void FixHues(double& h1, double& h2, HueMethod method) {
    h1 = std::fmod(h1, 360) + (h1 < 0 ? 360 : 0);
    h2 = std::fmod(h2, 360) + (h2 < 0 ? 360 : 0);
    const double d = h2 - h1;
    switch (method) {
    case HueMethod::Shorter:
        h1 += d > 180 ? 360 : 0;
        h2 += d < -180 ? 360 : 0;
        break;
    case HueMethod::Longer:
        h1 += d > 0 && d < 180 ? 360 : 0;
        h2 += d > -180 && d <= 0 ? 360 : 0;
        break;
    case HueMethod::Increasing:
        h2 += d < 0 ? 360 : 0;
        break;
    case HueMethod::Decreasing:
        h1 += d > 0 ? 360 : 0;
        break;
    }
}

// Interpolates premultiplied by opacity, the hue not; `p2` is the share of the second color.
Mixed Interpolate(Mixed a, Mixed b, double p2, const Method& method) {
    const double p1 = 1 - p2;
    Mixed out;
    if (std::isnan(a.alpha)) {
        a.alpha = std::isnan(b.alpha) ? 1 : b.alpha;
    }
    if (std::isnan(b.alpha)) {
        b.alpha = a.alpha;
    }
    out.alpha = a.alpha * p1 + b.alpha * p2;
    const int hue = HueIndex(method.space);
    for (std::size_t i = 0; i < 3; ++i) {
        double x = a.c[i];
        double y = b.c[i];
        if (std::isnan(x) || std::isnan(y)) {
            x = std::isnan(x) ? (std::isnan(y) ? 0 : y) : x;
            y = std::isnan(y) ? x : y;
        }
        if (int(i) == hue) {
            FixHues(x, y, method.hue);
            out.c[i] = std::fmod(x * p1 + y * p2, 360);
            continue;
        }
        const double sum = x * a.alpha * p1 + y * b.alpha * p2;
        out.c[i] = out.alpha != 0 ? sum / out.alpha : x * p1 + y * p2;
    }
    return out;
}

QString Reason(QString why) {
    return QStringLiteral("color-mix() %1").arg(why);
}

// "in SPACE [METHOD hue]," at the start.
QString ReadMethod(CssScanner& scanner, Method& method) {
    const QString usage = QStringLiteral("(color-mix(in oklab, red, blue 40%))");
    CssToken t = scanner.Next();
    if (t.kind != TokenKind::Word || !IsCssWord(t.unit, u"in")) {
        return Reason(QStringLiteral("starts with in and a color space %1").arg(usage));
    }
    t = scanner.Next();
    std::optional<ColorSpace> found =
        t.kind == TokenKind::Word ? ColorFunctionSpace(t.unit) : std::nullopt;
    for (const MixSpace& s : kMixSpaces) {
        found = t.kind == TokenKind::Word && IsCssWord(t.unit, s.name) ? s.space : found;
    }
    if (!found) {
        return Reason(QStringLiteral("cannot mix in %1; it mixes in srgb, srgb-linear, "
                                     "display-p3, a98-rgb, prophoto-rgb, rec2020, lab, oklab, "
                                     "xyz, xyz-d50, xyz-d65, hsl, hwb, lch or oklch")
                          .arg(ShownText(t.text)));
    }
    method.space = *found;
    t = scanner.Next();
    constexpr QStringView kMethods[] = {u"shorter", u"longer", u"increasing", u"decreasing"};
    for (std::size_t i = 0; i < 4; ++i) {
        if (t.kind == TokenKind::Word && IsCssWord(t.unit, kMethods[i])) {
            const CssToken word = scanner.Next();
            if (HueIndex(method.space) < 0 || word.kind != TokenKind::Word ||
                !IsCssWord(word.unit, u"hue")) {
                return Reason(
                    QStringLiteral("takes %1 hue only in hsl, hwb, lch or oklch").arg(kMethods[i]));
            }
            method.hue = HueMethod(i);
            t = scanner.Next();
        }
    }
    return t.kind == TokenKind::Comma
               ? QString()
               : Reason(QStringLiteral("needs a comma after its color space %1").arg(usage));
}

struct Item {
    std::optional<CssFunctionColor> color;
    double percent = std::nan(""); // NaN when not given
};

// A percentage of a color: 0% to 100%, written or computed by a math function.
bool ReadPercent(CssScanner& scanner, const CssToken& t, int depth, Item& item, QString& refusal) {
    std::optional<double> p;
    if (t.kind == TokenKind::Percentage) {
        p = t.number.value;
    } else if (t.kind == TokenKind::Function && IsMathFunctionName(t.unit)) {
        const std::optional<MathValue> v =
            ReadMathFunction(scanner, t, MathContext{nullptr, 0, depth}, refusal);
        if (!v) {
            return true;
        }
        if (v->type != MathType::Percent) {
            refusal = Reason(QStringLiteral("takes a percentage of each color"));
            return true;
        }
        p = v->value;
    } else {
        return false;
    }
    if (!std::isnan(item.percent)) {
        refusal = Reason(QStringLiteral("takes one percentage for each color"));
    } else if (!(*p >= 0 && *p <= 100)) {
        refusal = Reason(QStringLiteral("takes percentages from 0% to 100%"));
    }
    item.percent = *p / 100;
    return true;
}

// One color and its percentage before or after it, up to the comma or the closing parenthesis.
Item ReadItem(QStringView text, CssScanner& scanner, int depth, TokenKind ending,
              QString& refusal) {
    Item item;
    CssToken t = scanner.Next();
    if (ReadPercent(scanner, t, depth, item, refusal)) {
        t = scanner.Next();
    }
    if (!refusal.isEmpty()) {
        return item;
    }
    const CssFunctionReading color = ReadCssColor(text, scanner, t, depth);
    if (!color.color) {
        refusal = color.refusal;
        return item;
    }
    t = scanner.Next();
    if (ReadPercent(scanner, t, depth, item, refusal)) {
        t = scanner.Next();
    }
    if (refusal.isEmpty() && t.kind != ending) {
        refusal = t.kind == TokenKind::End || t.kind == TokenKind::Unclosed
                      ? Reason(QStringLiteral("has no closing parenthesis"))
                      : Reason(QStringLiteral("has %1 where %2 should be")
                                   .arg(ShownText(t.text), ending == TokenKind::Comma
                                                               ? QStringLiteral("a comma")
                                                               : QStringLiteral(")")));
    }
    item.color = color.color;
    return item;
}

} // namespace

CssFunctionReading ReadColorMix(QStringView text, qsizetype open, int depth) {
    CssScanner scanner(text, open + 1);
    Method method;
    QString refusal = ReadMethod(scanner, method);
    Item first;
    Item second;
    if (refusal.isEmpty()) {
        first = ReadItem(text, scanner, depth, TokenKind::Comma, refusal);
    }
    if (refusal.isEmpty()) {
        second = ReadItem(text, scanner, depth, TokenKind::Close, refusal);
    }
    double p1 = first.percent;
    double p2 = second.percent;
    if (refusal.isEmpty()) {
        p1 = std::isnan(p1) ? (std::isnan(p2) ? 0.5 : 1 - p2) : p1;
        p2 = std::isnan(p2) ? 1 - p1 : p2;
        if (p1 + p2 <= 0) {
            refusal = Reason(QStringLiteral("needs percentages that add up to more than 0%"));
        }
    }
    if (!refusal.isEmpty()) {
        return {std::nullopt, refusal, 0};
    }
    const double sum = p1 + p2;
    Mixed m = Interpolate(InSpace(*first.color, method.space), InSpace(*second.color, method.space),
                          p2 / sum, method);
    CssFunctionColor color;
    color.space = method.space;
    for (double& x : m.c) {
        x = std::isnan(x) ? 0 : x;
    }
    color.coordinates = m.c;
    color.alpha = m.alpha * std::min(sum, 1.0);
    color.srgb = SrgbOf(method.space, m.c);
    color.oklab = Converted(method.space, ColorSpace::Oklab, m.c);
    return {color, QString(), scanner.Position()};
}

} // namespace color
