#include "color/design_copy.h"

#include "color/ascii_digits.h"
#include "color/color_value.h"
#include "color/css_scanner.h"
#include "color/shown_text.h"
#include "color/text_blanks.h"

#include <QVarLengthArray>

namespace color {
namespace {

constexpr int kMostNumbers = 8; // more is no color's list of channels

// "#1A2B3C 50%": the hex color, then its opacity.
std::optional<ColorReading> ReadHexWithOpacity(QStringView text) {
    const qsizetype blank = text.lastIndexOf(u' ');
    if (blank < 0 || !text.endsWith(u'%')) {
        return std::nullopt;
    }
    const QStringView hex = WithoutBlanksAround(text.first(blank));
    const QStringView percent = text.sliced(blank + 1);
    const bool hash = hex.startsWith(u'#');
    const QStringView digits = hash ? hex.sliced(1) : hex;
    if (!AllHexDigits(digits) || !(digits.size() == 6 || (hash && digits.size() == 3)) ||
        !IsCssNumber(percent.chopped(1))) {
        return std::nullopt;
    }
    const double opacity = percent.chopped(1).toDouble();
    if (!(opacity >= 0 && opacity <= 100)) {
        return RefusedReading(QStringLiteral("%1: the opacity %2 is outside 0% to 100%")
                                  .arg(ShownText(text), ShownText(percent)));
    }
    ColorReading read = ReadColorText(hash ? hex : QString(u'#' + hex.toString()));
    read.alpha = opacity / 100;
    read.note = OpacityNote(read.alpha);
    return read;
}

using Numbers = QVarLengthArray<int, kMostNumbers>;

// Two or more whole numbers separated by commas or by blanks, not both; nothing for any other
// text.
std::optional<Numbers> NumberList(QStringView inside) {
    Numbers numbers;
    int commas = 0;
    bool blanksBetween = false;
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        const qsizetype from = i;
        while (i < inside.size() && IsCssBlank(inside[i].unicode())) {
            ++i;
        }
        return i > from;
    };
    skipBlanks();
    while (i < inside.size()) {
        const qsizetype from = i;
        int value = 0;
        for (; i < inside.size() && IsAsciiDigit(inside[i]) && i - from < 4; ++i) {
            value = value * 10 + DigitValue(inside[i]);
        }
        if (i == from || numbers.size() == kMostNumbers ||
            (i < inside.size() && IsAsciiDigit(inside[i]))) {
            return std::nullopt;
        }
        numbers.append(value);
        const bool blank = skipBlanks();
        if (i < inside.size() && inside[i] == u',') {
            ++commas;
            ++i;
            skipBlanks();
        } else if (i < inside.size()) {
            blanksBetween = blanksBetween || blank;
            if (!blank) {
                return std::nullopt;
            }
        }
    }
    if (numbers.size() < 2 || (commas > 0 && (blanksBetween || commas != numbers.size() - 1))) {
        return std::nullopt;
    }
    return numbers;
}

// Whole numbers separated by commas or by blanks, in parentheses or not.
std::optional<ColorReading> ReadNumbers(QStringView text) {
    QStringView inside = text;
    if (inside.startsWith(u'(') && inside.endsWith(u')')) {
        inside = inside.sliced(1, inside.size() - 2);
    }
    const std::optional<Numbers> list = NumberList(inside);
    if (!list) {
        return std::nullopt;
    }
    const Numbers& numbers = *list;
    if (numbers.size() != 3) {
        return RefusedReading(
            QStringLiteral("%1 has %2 numbers; a color written as numbers has three, "
                           "red, green and blue, each 0 to 255")
                .arg(ShownText(text))
                .arg(numbers.size()));
    }
    for (int n : numbers) {
        if (n > kChannelMax) {
            return RefusedReading(
                QStringLiteral("%1: %2 is above 255; red, green and blue are each 0 "
                               "to 255")
                    .arg(ShownText(text))
                    .arg(n));
        }
    }
    return ColorReading{Rgb{numbers[0], numbers[1], numbers[2]}, QString(), QString()};
}

} // namespace

std::optional<ColorReading> ReadDesignCopy(QStringView text) {
    text = WithoutBlanksAround(text);
    if (std::optional<ColorReading> hex = ReadHexWithOpacity(text)) {
        return hex;
    }
    return ReadNumbers(text);
}

} // namespace color
