#include "color/notation_parse.h"

#include "color/ascii_digits.h"
#include "color/hsl.h"
#include "color/shown_text.h"

#include <QColor>
#include <QLatin1StringView>
#include <cmath>
#include <cstdint>

namespace color {

namespace {

constexpr int kPercentMax = 100;
// Longer than any color name QColor knows ("lightgoldenrodyellow" has 20 letters).
constexpr qsizetype kLongestName = 32;
// Digits of a fraction beyond this many change no double.
constexpr int kFractionDigits = 17;
// Whole parts are saturated here: every range checked is far below it.
constexpr std::int64_t kWholeCap = 1'000'000'000;

constexpr bool IsInnerBlank(char16_t u) {
    return u == u' ' || u == u'\t' || u == u'\u00A0';
}

constexpr bool IsOuterBlank(char16_t u) {
    return IsInnerBlank(u) || u == u'\r' || u == u'\n';
}

constexpr bool IsAsciiLetter(char16_t u) {
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

constexpr char16_t LowerAscii(char16_t u) {
    return u >= u'A' && u <= u'Z' ? char16_t(u - u'A' + u'a') : u;
}

QStringView TrimmedBy(QStringView text, bool (*blank)(char16_t)) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && blank(text[begin].unicode())) {
        ++begin;
    }
    while (end > begin && blank(text[end - 1].unicode())) {
        --end;
    }
    return text.sliced(begin, end - begin);
}

bool EqualsLowerAscii(QStringView text, QStringView lower) {
    if (text.size() != lower.size()) {
        return false;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (LowerAscii(text[i].unicode()) != lower[i].unicode()) {
            return false;
        }
    }
    return true;
}

bool AllHexDigits(QStringView text) {
    for (QChar c : text) {
        if (HexDigitValue(c) < 0) {
            return false;
        }
    }
    return true;
}

// "RRGGBB", or "RGB" with every digit doubled.
Rgb HexColor(QStringView digits) {
    int v[6];
    for (qsizetype i = 0; i < 6; ++i) {
        v[i] = HexDigitValue(digits[digits.size() == 3 ? i / 2 : i]);
    }
    return {v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5]};
}

// A decimal number as the functional forms write it: digits, optionally a point and more
// digits (".5" too), at least one digit. The whole part saturates and is also kept modulo 360,
// so a hue of any length is read exactly without overflow.
struct Decimal {
    bool negative = false;
    bool hasPoint = false;
    std::int64_t whole = 0;
    int wholeMod360 = 0;
    double fraction = 0;

    double Value() const { return double(whole) + fraction; }
};

// Walks the text once; every read either consumes and succeeds or leaves the place as it is.
class Reader {
public:
    explicit Reader(QStringView text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }

    bool Take(char16_t c) {
        if (!AtEnd() && text_[pos_].unicode() == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // The letters of `lower` in either case.
    bool TakeWord(QStringView lower) {
        if (text_.size() - pos_ < lower.size() ||
            !EqualsLowerAscii(text_.sliced(pos_, lower.size()), lower)) {
            return false;
        }
        pos_ += lower.size();
        return true;
    }

    // How many blanks were skipped.
    qsizetype SkipBlanks() {
        const qsizetype from = pos_;
        while (!AtEnd() && IsInnerBlank(text_[pos_].unicode())) {
            ++pos_;
        }
        return pos_ - from;
    }

    std::optional<Decimal> TakeDecimal(bool signAllowed) {
        const qsizetype from = pos_;
        Decimal d;
        if (signAllowed && (Take(u'-') || Take(u'+'))) {
            d.negative = text_[pos_ - 1].unicode() == u'-';
        }
        bool digits = false;
        while (!AtEnd() && IsAsciiDigit(text_[pos_])) {
            const int digit = DigitValue(text_[pos_++]);
            d.whole = std::min(d.whole * 10 + digit, kWholeCap);
            d.wholeMod360 = (d.wholeMod360 * 10 + digit) % kFullCircle;
            digits = true;
        }
        if (Take(u'.')) {
            d.hasPoint = true;
            std::uint64_t kept = 0;
            double scale = 1;
            bool fractionDigits = false;
            for (int n = 0; !AtEnd() && IsAsciiDigit(text_[pos_]); ++n) {
                if (n < kFractionDigits) {
                    kept = kept * 10 + std::uint64_t(DigitValue(text_[pos_]));
                    scale *= 10;
                }
                ++pos_;
                fractionDigits = true;
            }
            if (!fractionDigits) {
                pos_ = from;
                return std::nullopt;
            }
            d.fraction = double(kept) / scale;
            digits = true;
        }
        if (!digits) {
            pos_ = from;
            return std::nullopt;
        }
        return d;
    }

private:
    QStringView text_;
    qsizetype pos_ = 0;
};

// A percentage 0%..100%, "%" right after the number, as a fraction of 1.
std::optional<double> TakePercent(Reader& reader) {
    const std::optional<Decimal> d = reader.TakeDecimal(false);
    if (!d || !reader.Take(u'%') || d->Value() > kPercentMax) {
        return std::nullopt;
    }
    return d->Value() / kPercentMax;
}

// rgb() takes integers or percentages; the first value decides which for all three.
enum class ChannelKind { Unknown, Integer, Percent };

std::optional<int> TakeRgbChannel(Reader& reader, ChannelKind& kind) {
    const std::optional<Decimal> d = reader.TakeDecimal(false);
    if (!d) {
        return std::nullopt;
    }
    const ChannelKind found = reader.Take(u'%') ? ChannelKind::Percent : ChannelKind::Integer;
    if (kind != ChannelKind::Unknown && kind != found) {
        return std::nullopt;
    }
    kind = found;
    if (found == ChannelKind::Integer) {
        if (d->hasPoint || d->whole > kChannelMax) {
            return std::nullopt;
        }
        return int(d->whole);
    }
    if (d->Value() > kPercentMax) {
        return std::nullopt;
    }
    return int(std::floor(d->Value() * kChannelMax / kPercentMax + 0.5));
}

// Degrees of any size, taken modulo 360, with an optional "deg".
std::optional<double> TakeHue(Reader& reader) {
    const std::optional<Decimal> d = reader.TakeDecimal(true);
    if (!d) {
        return std::nullopt;
    }
    reader.TakeWord(u"deg");
    double h = d->wholeMod360 + d->fraction;
    if (d->negative && h > 0) {
        h = kFullCircle - h;
    }
    return h >= kFullCircle ? h - kFullCircle : h;
}

// Between two values: a comma with optional blanks around it, or blanks alone; the first
// separator decides which for the rest.
enum class Separator { Unknown, Comma, Blanks };

bool TakeSeparator(Reader& reader, Separator& kind) {
    const bool blanks = reader.SkipBlanks() > 0;
    Separator found = Separator::Blanks;
    if (reader.Take(u',')) {
        reader.SkipBlanks();
        found = Separator::Comma;
    } else if (!blanks) {
        return false;
    }
    if (kind != Separator::Unknown && kind != found) {
        return false;
    }
    kind = found;
    return true;
}

// name ( a sep b sep c ) with the whole text consumed; `take(reader, index)` reads value
// `index` and says whether it was good.
template <typename TakeValue> bool TakeFunction(Reader& reader, QStringView name, TakeValue take) {
    if (!reader.TakeWord(name)) {
        return false;
    }
    reader.SkipBlanks();
    if (!reader.Take(u'(')) {
        return false;
    }
    reader.SkipBlanks();
    Separator separator = Separator::Unknown;
    for (int index = 0; index < 3; ++index) {
        if ((index > 0 && !TakeSeparator(reader, separator)) || !take(reader, index)) {
            return false;
        }
    }
    reader.SkipBlanks();
    return reader.Take(u')') && reader.AtEnd();
}

std::optional<Rgb> ParseRgbFunction(QStringView text) {
    Reader reader(text);
    ChannelKind kind = ChannelKind::Unknown;
    int channels[3] = {};
    const bool ok = TakeFunction(reader, u"rgb", [&](Reader& r, int index) {
        const std::optional<int> channel = TakeRgbChannel(r, kind);
        channels[index] = channel.value_or(0);
        return channel.has_value();
    });
    return ok ? std::optional(Rgb{channels[0], channels[1], channels[2]}) : std::nullopt;
}

std::optional<Rgb> ParseHslFunction(QStringView text) {
    Reader reader(text);
    Hsl hsl;
    const bool ok = TakeFunction(reader, u"hsl", [&](Reader& r, int index) {
        const std::optional<double> value = index == 0 ? TakeHue(r) : TakePercent(r);
        (index == 0 ? hsl.h : index == 1 ? hsl.s : hsl.l) = value.value_or(0);
        return value.has_value();
    });
    return ok ? std::optional(RgbOfHsl(hsl)) : std::nullopt;
}

// DEC ( n ): the color number, red in the low byte.
std::optional<Rgb> ParseDecFunction(QStringView text) {
    Reader reader(text);
    if (!reader.TakeWord(u"dec")) {
        return std::nullopt;
    }
    reader.SkipBlanks();
    if (!reader.Take(u'(')) {
        return std::nullopt;
    }
    reader.SkipBlanks();
    const std::optional<Decimal> n = reader.TakeDecimal(false);
    reader.SkipBlanks();
    if (!n || n->hasPoint || n->whole > kColorValueMax || !reader.Take(u')') || !reader.AtEnd()) {
        return std::nullopt;
    }
    return RgbOf(std::int32_t(n->whole));
}

std::optional<Rgb> ParseName(QStringView letters) {
    if (letters.size() > kLongestName) {
        return std::nullopt;
    }
    char name[kLongestName];
    for (qsizetype i = 0; i < letters.size(); ++i) {
        name[i] = char(LowerAscii(letters[i].unicode()));
    }
    const QLatin1StringView lower(name, letters.size());
    // CSS added one name to SVG's, which the QColor of Qt 6.4 does not know yet.
    if (lower == QLatin1StringView("rebeccapurple")) {
        return Rgb{0x66, 0x33, 0x99};
    }
    // QColor also knows "transparent", which has no color to give.
    const QColor known = QColor::fromString(lower);
    if (!known.isValid() || known.alpha() != 255) {
        return std::nullopt;
    }
    return Rgb{known.red(), known.green(), known.blue()};
}

// One line, blanks around it already removed: every form but the caption.
std::optional<Rgb> ParseOneLine(QStringView text) {
    if (text.isEmpty()) {
        return std::nullopt;
    }
    if (text.front() == u'#') {
        const QStringView digits = text.sliced(1);
        if ((digits.size() != 3 && digits.size() != 6) || !AllHexDigits(digits)) {
            return std::nullopt;
        }
        return HexColor(digits);
    }
    if (text.size() == 6 && AllHexDigits(text)) {
        return HexColor(text);
    }
    qsizetype letters = 0;
    while (letters < text.size() && IsAsciiLetter(text[letters].unicode())) {
        ++letters;
    }
    if (letters == text.size()) {
        return ParseName(text);
    }
    const QStringView word = text.first(letters);
    if (EqualsLowerAscii(word, u"rgb")) {
        return ParseRgbFunction(text);
    }
    if (EqualsLowerAscii(word, u"hsl")) {
        return ParseHslFunction(text);
    }
    if (EqualsLowerAscii(word, u"dec")) {
        return ParseDecFunction(text);
    }
    return std::nullopt;
}

// The window's caption: an rgb line and a DEC line naming the same color.
std::optional<Rgb> ParseCaption(QStringView text, qsizetype lineFeed) {
    QStringView first = text.first(lineFeed);
    if (first.endsWith(u'\r')) {
        first.chop(1);
    }
    const QStringView second = TrimmedBy(text.sliced(lineFeed + 1), IsInnerBlank);
    const std::optional<Rgb> fromRgb = ParseRgbFunction(TrimmedBy(first, IsInnerBlank));
    const std::optional<Rgb> fromDec = ParseDecFunction(second);
    if (!fromRgb || fromRgb != fromDec) {
        return std::nullopt;
    }
    return fromRgb;
}

} // namespace

std::optional<Rgb> ParseColor(QStringView text) {
    const QStringView trimmed = TrimmedBy(text, IsOuterBlank);
    const qsizetype lineFeed = trimmed.indexOf(u'\n');
    return lineFeed < 0 ? ParseOneLine(trimmed) : ParseCaption(trimmed, lineFeed);
}

ColorReading ReadColorText(QStringView text) {
    if (std::optional<Rgb> c = ParseColor(text)) {
        return {c, QString(), QString()};
    }
    return {std::nullopt, QString(),
            ShownText(TrimmedBy(text, IsOuterBlank)) + QStringLiteral(" is not a color")};
}

} // namespace color
