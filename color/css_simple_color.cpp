#include "color/css_simple_color.h"

#include "color/ascii_digits.h"

#include <QColor>
#include <QLatin1StringView>

namespace color {
namespace {

// Longer than any color name QColor knows ("lightgoldenrodyellow" has 20 letters).
constexpr qsizetype kLongestName = 32;

constexpr bool IsAsciiLetter(char16_t u) {
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

} // namespace

std::optional<Rgb> CssNamedColor(QStringView name) {
    if (name.isEmpty() || name.size() > kLongestName) {
        return std::nullopt;
    }
    char lower[kLongestName];
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t u = name[i].unicode();
        if (!IsAsciiLetter(u)) {
            return std::nullopt;
        }
        lower[i] = char(u >= u'A' && u <= u'Z' ? u - u'A' + u'a' : u);
    }
    const QLatin1StringView latin(lower, name.size());
    if (latin == QLatin1StringView("transparent")) {
        return std::nullopt;
    }
    // CSS added one name to SVG's, which the QColor of Qt 6.4 does not know yet.
    if (latin == QLatin1StringView("rebeccapurple")) {
        return Rgb{0x66, 0x33, 0x99};
    }
    const QColor known = QColor::fromString(latin);
    if (!known.isValid() || known.alpha() != 255) {
        return std::nullopt;
    }
    return Rgb{known.red(), known.green(), known.blue()};
}

std::optional<HexColor> HexColorOf(QStringView digits) {
    const qsizetype n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) {
        return std::nullopt;
    }
    int channels[4] = {0, 0, 0, kChannelMax};
    const qsizetype width = n <= 4 ? 1 : 2;
    for (qsizetype i = 0; i < n; ++i) {
        const int digit = HexDigitValue(digits[i]);
        if (digit < 0) {
            return std::nullopt;
        }
        int& c = channels[i / width];
        c = width == 1 ? digit * 17 : (i % 2 == 0 ? digit * 16 : c + digit);
    }
    return HexColor{{channels[0], channels[1], channels[2]}, channels[3] / double(kChannelMax)};
}

} // namespace color
