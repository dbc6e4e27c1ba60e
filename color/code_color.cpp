#include "color/code_color.h"

#include "color/ascii_digits.h"
#include "color/color_value.h"
#include "color/gamut_map.h"
#include "color/shown_text.h"
#include "color/text_blanks.h"

#include <QColor>
#include <QVarLengthArray>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace color {
namespace {

// How a constructor's channels are written: 0 to 255, 0 to 1, or either by the literals.
enum class Scale { Byte, Unit, ByLiterals };

struct Constructor {
    QStringView name; // as code spells it, case and all
    Scale scale;
    int fewest; // arguments
    int most;
    bool alphaFirst = false;
    bool alphaUnit = false; // the opacity is 0 to 1 even when the channels are 0 to 255
    bool qtStrings = false; // a string is read as QColor reads it: #AARRGGBB, opacity first
};

constexpr Constructor kConstructors[] = {
    {u"QColor", Scale::Byte, 3, 4, false, false, true},
    {u"QColor::fromRgb", Scale::Byte, 3, 4},
    {u"QColor::fromRgbF", Scale::Unit, 3, 4},
    {u"Qt.rgba", Scale::Unit, 4, 4},
    {u"Qt.rgb", Scale::Unit, 3, 3},
    {u"Color.rgb", Scale::ByLiterals, 3, 3},
    {u"Color.argb", Scale::ByLiterals, 4, 4, true},
    {u"Color.valueOf", Scale::Unit, 3, 4},
    {u"Color.parseColor", Scale::Byte, 1, 1, false, false, true},
    {u"Color.fromARGB", Scale::Byte, 4, 4, true},
    {u"Color.fromRGBO", Scale::Byte, 4, 4, false, true},
    {u"Color.FromArgb", Scale::Byte, 3, 4, true},
    {u"Color.FromRgb", Scale::Byte, 3, 3},
    {u"Color", Scale::ByLiterals, 3, 4},
    {u"Color32", Scale::Byte, 4, 4},
    {u"UIColor", Scale::Unit, 3, 4},
    {u"NSColor", Scale::Unit, 3, 4},
};

// Swift's and Kotlin's argument labels, in their order.
constexpr QStringView kChannelLabels[][2] = {
    {u"red", u"srgbRed"}, {u"green", u"green"}, {u"blue", u"blue"}, {u"alpha", u"opacity"}};

constexpr qsizetype kLongestLiteral = 40;

// A number as code writes it: 26, 0.1, 0.1f, 1e-1, 0x1A, or 26/255.0 (a channel divided out).
struct Literal {
    double value = 0;
    double level = 0; // value * 255, with an exact half kept exact
    bool whole = false;
};

// A decimal literal, with an f or d after it as Java, Kotlin and C write floats.
std::optional<Literal> DecimalLiteral(QStringView text) {
    const bool suffix = !text.isEmpty() && QStringView(u"fFdD").contains(text.back());
    if (suffix) {
        text.chop(1);
        if (text.isEmpty()) {
            return std::nullopt;
        }
    }
    char digits[kLongestLiteral + 1];
    std::int64_t mantissa = 0;
    int significant = 0;
    int scale = 0; // decimal exponent of the mantissa, without the one written
    bool point = false;
    bool anyDigit = false;
    qsizetype i = 0;
    for (; i < text.size() && (IsAsciiDigit(text[i]) || text[i] == u'.'); ++i) {
        if (text[i] == u'.') {
            if (point) {
                return std::nullopt;
            }
            point = true;
            continue;
        }
        anyDigit = true;
        if (significant < 15) {
            mantissa = mantissa * 10 + DigitValue(text[i]);
            significant += mantissa > 0 ? 1 : 0;
            scale -= point ? 1 : 0;
        } else {
            scale += point ? 0 : 1;
        }
    }
    const bool exponent = i < text.size() && (text[i] == u'e' || text[i] == u'E');
    if (!anyDigit || (i < text.size() && !exponent)) {
        return std::nullopt;
    }
    for (qsizetype j = 0; j < text.size(); ++j) {
        const char16_t u = text[j].unicode();
        if (u > 0x7F) {
            return std::nullopt;
        }
        digits[j] = char(u);
    }
    digits[text.size()] = '\0';
    char* end = nullptr;
    const double value = std::strtod(digits, &end);
    if (end != digits + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    Literal literal{value, value * kChannelMax, !point && !exponent && !suffix};
    // One rounding, of an exact product, so that 0.3 gives 76.5 as CSS does.
    if (!exponent && scale <= 0 && scale >= -15) {
        double power = 1;
        for (int k = 0; k > scale; --k) {
            power *= 10;
        }
        literal.level = double(mantissa * kChannelMax) / power;
    }
    return literal;
}

std::optional<Literal> NumberLiteral(QStringView text) {
    text = WithoutBlanksAround(text);
    if (text.size() > kLongestLiteral || text.isEmpty()) {
        return std::nullopt;
    }
    if (text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) {
        const QStringView digits = text.sliced(2);
        if (digits.size() > 8 || !AllHexDigits(digits)) {
            return std::nullopt;
        }
        const double value = double(digits.toUInt(nullptr, 16));
        return Literal{value, value * kChannelMax, true};
    }
    if (const qsizetype slash = text.indexOf(u'/'); slash > 0) {
        const std::optional<Literal> over = DecimalLiteral(WithoutBlanksAround(text.first(slash)));
        const std::optional<Literal> under =
            DecimalLiteral(WithoutBlanksAround(text.sliced(slash + 1)));
        if (!over || !under || !(under->value > 0)) {
            return std::nullopt;
        }
        return Literal{over->value / under->value, over->value * kChannelMax / under->value, false};
    }
    return DecimalLiteral(text);
}

// The arguments between the call's parentheses, split at its own commas.
using Arguments = QVarLengthArray<QStringView, 5>;

std::optional<Arguments> SplitArguments(QStringView inside) {
    Arguments arguments;
    int depth = 0;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= inside.size(); ++i) {
        const char16_t u = i < inside.size() ? inside[i].unicode() : u',';
        depth += u == u'(' ? 1 : u == u')' ? -1 : 0;
        if (u == u',' && depth == 0) {
            if (arguments.size() == 5) {
                return std::nullopt;
            }
            arguments.append(WithoutBlanksAround(inside.sliced(from, i - from)));
            from = i + 1;
        }
    }
    return arguments;
}

// "red: 0.1" or "red = 0.1f": the label taken off when it is the one this place expects.
std::optional<QStringView> Unlabelled(QStringView argument, int place, bool& labelled) {
    const qsizetype colon = argument.indexOf(u':');
    const qsizetype equals = argument.indexOf(u'=');
    const qsizetype at = colon >= 0 ? colon : equals;
    if (at < 0) {
        return labelled ? std::nullopt : std::optional<QStringView>(argument);
    }
    const QStringView label = WithoutBlanksAround(argument.first(at));
    if (place > 3 || (place > 0 && !labelled) ||
        (label != kChannelLabels[place][0] && label != kChannelLabels[place][1])) {
        return std::nullopt;
    }
    labelled = true;
    return WithoutBlanksAround(argument.sliced(at + 1));
}

QString ValueRange(bool bytes) {
    return bytes ? QStringLiteral("whole numbers from 0 to 255")
                 : QStringLiteral("numbers from 0 to 1");
}

// A string argument: QColor's reading (#AARRGGBB, opacity first) or that of CSS.
ColorReading ReadString(QStringView text, bool qtStrings) {
    if (!qtStrings) {
        return ReadColorText(text);
    }
    const QColor c = QColor::fromString(text);
    if (!c.isValid()) {
        return RefusedReading(
            QStringLiteral("%1 is not a color QColor reads").arg(ShownText(text)));
    }
    const double alpha = c.alpha() / double(kChannelMax);
    return {Rgb{c.red(), c.green(), c.blue()}, OpacityNote(alpha), QString(), alpha};
}

ColorReading ReadChannels(const Constructor& made, const Arguments& arguments, QStringView call) {
    const auto refused = [&](const QString& why) {
        return RefusedReading(QStringLiteral("%1: %2").arg(ShownText(call), why));
    };
    const qsizetype count = arguments.size();
    if (count < made.fewest || count > made.most) {
        return refused(made.fewest == made.most
                           ? QStringLiteral("%1() takes %2 values").arg(made.name).arg(made.fewest)
                           : QStringLiteral("%1() takes %2 or %3 values")
                                 .arg(made.name)
                                 .arg(made.fewest)
                                 .arg(made.most));
    }
    // With four values the opacity comes first; .NET's FromArgb also takes three.
    const bool alphaFirst = made.alphaFirst && count == 4;
    QVarLengthArray<Literal, 4> values;
    bool labelled = false;
    bool allWhole = true;
    for (qsizetype i = 0; i < count; ++i) {
        const int place = alphaFirst ? int((i + 3) % 4) : int(i);
        const std::optional<QStringView> text = Unlabelled(arguments[i], place, labelled);
        const std::optional<Literal> literal = text ? NumberLiteral(*text) : std::nullopt;
        if (!literal) {
            return refused(QStringLiteral("%1 is not a number").arg(ShownText(arguments[i])));
        }
        allWhole = allWhole && (literal->whole || (made.alphaUnit && place == 3));
        values.append(*literal);
    }
    const bool bytes = made.scale == Scale::Byte || (made.scale == Scale::ByLiterals && allWhole);
    Rgb c;
    int* channels[] = {&c.r, &c.g, &c.b};
    double alpha = 1;
    for (qsizetype i = 0; i < count; ++i) {
        const int place = alphaFirst ? int((i + 3) % 4) : int(i);
        const Literal& v = values[i];
        const bool unit = !bytes || (place == 3 && made.alphaUnit);
        const bool fits =
            unit ? v.value >= 0 && v.value <= 1 : v.whole && v.value >= 0 && v.value <= kChannelMax;
        if (!fits) {
            return refused(QStringLiteral("%1 is outside the range; it takes %2")
                               .arg(ShownText(arguments[i]), ValueRange(!unit)));
        }
        if (place == 3) {
            alpha = unit ? v.value : v.value / kChannelMax;
        } else {
            *channels[place] = unit ? LevelRounded(v.level) : int(v.value);
        }
    }
    return {c, OpacityNote(alpha), QString(), alpha};
}

const Constructor* ConstructorNamed(QStringView name) {
    for (const Constructor& made : kConstructors) {
        if (made.name == name) {
            return &made;
        }
    }
    return nullptr;
}

} // namespace

std::optional<ColorReading> ReadCodeColor(QStringView text) {
    text = WithoutBlanksAround(text);
    const qsizetype open = text.indexOf(u'(');
    if (open < 0 || !text.endsWith(u')')) {
        return std::nullopt;
    }
    QStringView name = WithoutBlanksAround(text.first(open));
    // Java's and Dart's "new".
    if (name.startsWith(u"new") && name.size() > 3 && IsCssBlank(name[3].unicode())) {
        name = WithoutBlanksAround(name.sliced(3));
    }
    const Constructor* made = ConstructorNamed(name);
    if (made == nullptr) {
        return std::nullopt;
    }
    const std::optional<Arguments> arguments =
        SplitArguments(text.sliced(open + 1, text.size() - open - 2));
    if (!arguments) {
        return RefusedReading(
            QStringLiteral("%1 has more values than a color").arg(ShownText(text)));
    }
    if (arguments->size() == 1) {
        const QStringView only = arguments->front();
        const bool quoted = only.size() >= 2 && (only.front() == u'"' || only.front() == u'\'') &&
                            only.back() == only.front();
        if (quoted) {
            return ReadString(only.sliced(1, only.size() - 2), made->qtStrings);
        }
        if (only.startsWith(u"0x", Qt::CaseInsensitive)) {
            return ReadColorText(only);
        }
    }
    return ReadChannels(*made, *arguments, text);
}

} // namespace color
