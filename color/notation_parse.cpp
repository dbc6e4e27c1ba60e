#include "color/notation_parse.h"

#include "color/ascii_digits.h"
#include "color/css_function.h"
#include "color/css_scanner.h"
#include "color/css_simple_color.h"
#include "color/gamut_map.h"
#include "color/notation_format.h"
#include "color/shown_text.h"

#include <cmath>
#include <cstdint>

namespace color {

namespace {

// A channel this far outside [0, 1] rounds to the same level as its limit: no change worth
// telling.
constexpr double kHalfLevel = 0.5 / kChannelMax;

constexpr bool IsInnerBlank(char16_t u) {
    return u == u' ' || u == u'\t' || u == u'\u00A0';
}

constexpr bool IsAsciiLetter(char16_t u) {
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

constexpr bool IsAsciiAlnum(char16_t u) {
    return IsAsciiLetter(u) || (u >= u'0' && u <= u'9');
}

constexpr bool IsNameChar(char16_t u) {
    return IsAsciiAlnum(u) || u == u'-' || u == u'_';
}

// A word is refused whole: "grün", not "gr".
bool IsWordChar(char16_t u) {
    return IsNameChar(u) || (u > 0x7F && QChar(u).isLetterOrNumber());
}

constexpr bool IsNumberChar(char16_t u) {
    return IsAsciiAlnum(u) || u == u'.' || u == u'+' || u == u'-';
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

bool StartsComment(QStringView text, qsizetype i) {
    return i + 1 < text.size() && text[i] == u'/' && text[i + 1] == u'*';
}

// The text without the blanks and CSS comments around it, in one pass; `unclosed` tells of a
// comment that never ends.
QStringView TrimmedOfComments(QStringView text, bool& unclosed) {
    qsizetype begin = -1;
    qsizetype end = 0;
    for (qsizetype i = 0; i < text.size();) {
        if (StartsComment(text, i)) {
            const qsizetype close = text.indexOf(u"*/", i + 2);
            if (close < 0) {
                unclosed = true;
                break;
            }
            i = close + 2;
        } else if (IsCssBlank(text[i].unicode())) {
            ++i;
        } else {
            begin = begin < 0 ? i : begin;
            end = ++i;
        }
    }
    return begin < 0 ? QStringView() : text.sliced(begin, end - begin);
}

qsizetype RunOf(QStringView text, qsizetype from, bool (*in)(char16_t)) {
    qsizetype end = from;
    while (end < text.size() && in(text[end].unicode())) {
        ++end;
    }
    return end;
}

// One color and what the text went on with: the whole text is one color only when nothing
// follows it.
struct ItemReading {
    ColorReading reading;
    qsizetype end = 0;
};

ItemReading Refused(QString refusal) {
    return {RefusedReading(std::move(refusal)), 0};
}

ItemReading Read(Rgb c, qsizetype end, QString note = QString(), double alpha = 1) {
    return {{c, std::move(note), QString(), alpha}, end};
}

// A color with its opacity, which the note tells when it is not full.
ItemReading ReadTranslucent(Rgb c, qsizetype end, double alpha) {
    return Read(c, end, OpacityNote(alpha), std::min(alpha, 1.0));
}

QString Joined(const QString& one, const QString& two) {
    return one.isEmpty() ? two : two.isEmpty() ? one : one + QStringLiteral("; ") + two;
}

// A hex digit's value, or the refusal naming the first character that is none.
ItemReading HexDigitsRefusal(QStringView item, QStringView digits, const QString& counts) {
    for (QChar c : digits) {
        if (HexDigitValue(c) < 0) {
            return Refused(QStringLiteral("%1: %2 is not a hex digit")
                               .arg(ShownText(item), ShownText(QStringView(&c, 1))));
        }
    }
    return Refused(QStringLiteral("%1 has %2 hex digits; %3")
                       .arg(ShownText(item))
                       .arg(digits.size())
                       .arg(counts));
}

int HexAt(QStringView digits, qsizetype i) {
    return HexDigitValue(digits[i]);
}

// #RGB, #RGBA, #RRGGBB or #RRGGBBAA.
ItemReading ReadHash(QStringView text) {
    const qsizetype end = RunOf(text, 1, IsAsciiAlnum);
    const QStringView digits = text.sliced(1, end - 1);
    if (digits.isEmpty() && end < text.size() && !IsCssBlank(text[end].unicode())) {
        return Refused(QStringLiteral("%1: %2 is not a hex digit")
                           .arg(ShownText(text.first(end + 1)), ShownText(text.sliced(end, 1))));
    }
    const std::optional<HexColor> hex = HexColorOf(digits);
    if (!hex) {
        return HexDigitsRefusal(text.first(end), digits,
                                QStringLiteral("a color has 3, 4, 6 or 8"));
    }
    return ReadTranslucent(hex->rgb, end, hex->alpha);
}

int PairAt(QStringView digits, qsizetype pair) {
    return HexAt(digits, 2 * pair) * 16 + HexAt(digits, 2 * pair + 1);
}

Rgb SixHex(QStringView digits) {
    return {PairAt(digits, 0), PairAt(digits, 1), PairAt(digits, 2)};
}

// RRGGBB, or RRGGBBAA as GIMP and Inkscape write it, without "#".
ItemReading ReadBareHex(QStringView digits) {
    const double alpha = digits.size() == 8 ? PairAt(digits, 3) / double(kChannelMax) : 1.0;
    return ReadTranslucent(SixHex(digits), digits.size(), alpha);
}

bool IsBareHex(QStringView run) {
    return (run.size() == 6 || run.size() == 8) && AllHexDigits(run);
}

// 0x1A2B3C, as programs write colors, or 0xFF1A2B3C with the opacity first, as Android,
// Flutter, Compose and Qt's QRgb do.
ItemReading ReadZeroX(QStringView text) {
    const qsizetype end = RunOf(text, 2, IsAsciiAlnum);
    const QStringView digits = text.sliced(2, end - 2);
    if ((digits.size() != 6 && digits.size() != 8) || !AllHexDigits(digits)) {
        return HexDigitsRefusal(
            text.first(end), digits,
            QStringLiteral("0x takes 6 (0xRRGGBB) or 8 with the opacity first (0xAARRGGBB)"));
    }
    if (digits.size() == 8) {
        return ReadTranslucent(SixHex(digits.sliced(2)), end,
                               PairAt(digits, 0) / double(kChannelMax));
    }
    return Read(SixHex(digits), end);
}

// DEC ( n ): the color number, red in the low byte.
ItemReading ReadDec(QStringView text, qsizetype open) {
    qsizetype i = RunOf(text, open + 1, IsInnerBlank);
    const qsizetype digitsFrom = i;
    std::int64_t n = 0;
    for (; i < text.size() && IsAsciiDigit(text[i]); ++i) {
        n = std::min<std::int64_t>(n * 10 + DigitValue(text[i]), kColorValueMax + 1);
    }
    const bool digits = i > digitsFrom;
    i = RunOf(text, i, IsInnerBlank);
    if (!digits || i == text.size() || text[i] != u')') {
        return Refused(
            QStringLiteral("DEC ( ) takes one whole number from 0 to %1").arg(kColorValueMax));
    }
    if (n > kColorValueMax) {
        return Refused(QStringLiteral("%1 is above %2, the largest color number")
                           .arg(ShownText(text.first(i + 1)))
                           .arg(kColorValueMax));
    }
    return Read(RgbOf(std::int32_t(n)), i + 1);
}

ItemReading ReadFunction(QStringView text, QStringView name, qsizetype open) {
    if (name.compare(u"dec", Qt::CaseInsensitive) == 0) {
        return ReadDec(text, open);
    }
    if (!IsCssFunctionName(name)) {
        return Refused(QStringLiteral("%1() is not a color function").arg(ShownText(name)));
    }
    const CssFunctionReading f = ReadCssFunction(text, name, open);
    if (!f.color) {
        return Refused(f.refusal);
    }
    const Triple srgb = f.color->srgb;
    bool outside = f.color->limitedOnRead;
    for (double x : srgb) {
        outside = outside || !(x >= -kHalfLevel && x <= 1 + kHalfLevel);
    }
    const Rgb c =
        RgbOfSrgb(f.color->legacy ? ClippedToSrgb(srgb) : MapIntoSrgb(srgb, f.color->oklab));
    QString note = OpacityNote(f.color->alpha);
    if (outside) {
        note = Joined(note, QStringLiteral("%1 is outside sRGB: read as the nearest color it can "
                                           "show, %2")
                                .arg(ShownText(text.first(f.end)), FormatHashHex(c)));
    }
    return Read(c, f.end, note, f.color->alpha);
}

ItemReading ReadName(QStringView name) {
    if (IsCssWord(name, u"transparent")) {
        return Refused(QStringLiteral("transparent has no color to show"));
    }
    if (const std::optional<Rgb> known = CssNamedColor(name)) {
        return Read(*known, name.size());
    }
    return Refused(QStringLiteral("%1 is not a color name").arg(ShownText(name)));
}

// A number alone, which could be meant as a color number.
ItemReading PlainNumberRefusal(QStringView number) {
    bool whole = true;
    for (QChar c : number) {
        whole = whole && IsAsciiDigit(c);
    }
    std::int32_t value = kColorValueMax;
    if (whole && number.size() <= 8 && number.toInt() <= kColorValueMax) {
        value = number.toInt();
    }
    const QString advice = QStringLiteral("A plain number is not read as a color; write %1 or %2")
                               .arg(FormatWindowDec(RgbOf(value)), FormatHashHex(RgbOf(value)));
    // Eight digits beyond the color numbers may be RRGGBBAA without its "#".
    if (whole && number.size() == 8 && number.toInt() > kColorValueMax) {
        return Refused(
            advice +
            QStringLiteral(", or #%1 for red, green, blue and opacity").arg(number.toString()));
    }
    return Refused(advice);
}

// The color the text starts with, up to where it ends.
ItemReading ReadItem(QStringView text) {
    const char16_t first = text.front().unicode();
    if (first == u'#') {
        return ReadHash(text);
    }
    if (first == u'0' && text.size() > 1 && (text[1] == u'x' || text[1] == u'X')) {
        return ReadZeroX(text);
    }
    if (IsAsciiLetter(first) || (first > 0x7F && QChar(first).isLetter())) {
        const qsizetype end = RunOf(text, 0, IsWordChar);
        const QStringView word = text.first(end);
        const qsizetype open = RunOf(text, end, IsInnerBlank);
        if (open < text.size() && text[open] == u'(') {
            return ReadFunction(text, word, open);
        }
        if (IsBareHex(word)) {
            return ReadBareHex(word);
        }
        return ReadName(word);
    }
    if (IsNumberChar(first)) {
        const qsizetype end = RunOf(text, 0, IsNumberChar);
        const QStringView run = text.first(end);
        // Eight decimal digits stay a plain number.
        if (IsBareHex(run) && (run.size() == 6 || !IsCssNumber(run))) {
            return ReadBareHex(run);
        }
        if (IsCssNumber(run)) {
            return PlainNumberRefusal(run);
        }
    }
    return Refused(QStringLiteral("%1 is not a color").arg(ShownText(text)));
}

// The window's caption: an rgb line and a DEC line. Nothing when the text has another shape.
std::optional<ColorReading> ReadCaption(QStringView text, qsizetype lineFeed) {
    QStringView first = text.first(lineFeed);
    if (first.endsWith(u'\r')) {
        first.chop(1);
    }
    first = TrimmedBy(first, IsInnerBlank);
    const QStringView second = TrimmedBy(text.sliced(lineFeed + 1), IsInnerBlank);
    if (!first.startsWith(u"rgb", Qt::CaseInsensitive) ||
        !second.startsWith(u"dec", Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    const ItemReading fromRgb = ReadItem(first);
    const ItemReading fromDec = ReadItem(second);
    if (!fromRgb.reading.color || !fromDec.reading.color || fromRgb.end != first.size() ||
        fromDec.end != second.size()) {
        return std::nullopt;
    }
    if (fromRgb.reading.color != fromDec.reading.color) {
        return ColorReading{
            std::nullopt, QString(),
            QStringLiteral("The RGB and DEC lines name different colors: %1 and %2")
                .arg(FormatHashHex(*fromRgb.reading.color), FormatHashHex(*fromDec.reading.color)),
            1, true};
    }
    return fromRgb.reading;
}

} // namespace

QString OpacityPercent(double alpha) {
    // Never "100" for an opacity that is not full.
    const double held = alpha >= 0 ? std::min(alpha, 1.0) : 0.0;
    const double tenths = held >= 1 ? 1000 : std::min(std::floor(held * 1000 + 0.5), 999.0);
    return QString::number(tenths / 10, 'f', std::fmod(tenths, 10) == 0 ? 0 : 1);
}

QString OpacityNote(double alpha) {
    if (alpha >= 1) {
        return QString();
    }
    return QStringLiteral("Opacity %1 % left out: the preview shows opaque colors")
        .arg(OpacityPercent(alpha));
}

ColorReading RefusedReading(QString reason) {
    return {std::nullopt, QString(), std::move(reason)};
}

ColorReading TwoColors() {
    return {std::nullopt, QString(), QStringLiteral("This holds two colors; paste one"), 1, true};
}

ColorReading ReadColorText(QStringView text) {
    bool unclosed = false;
    const QStringView trimmed = TrimmedOfComments(text, unclosed);
    if (unclosed) {
        return {std::nullopt, QString(),
                QStringLiteral("%1 has a comment with no end (*/)").arg(ShownText(text))};
    }
    if (trimmed.isEmpty()) {
        return RefusedReading(QStringLiteral("The text is empty"));
    }
    const qsizetype lineFeed = trimmed.indexOf(u'\n');
    if (lineFeed >= 0) {
        if (std::optional<ColorReading> caption = ReadCaption(trimmed, lineFeed)) {
            return *caption;
        }
    }
    const ItemReading item = ReadItem(trimmed);
    if (!item.reading.color) {
        return item.reading;
    }
    const QStringView rest = TrimmedOfComments(trimmed.sliced(item.end), unclosed);
    if (rest.isEmpty()) {
        return item.reading;
    }
    if (ReadItem(rest).reading.color) {
        return TwoColors();
    }
    return {std::nullopt, QString(),
            QStringLiteral("%1 has more after the color: %2")
                .arg(ShownText(trimmed.first(item.end)), ShownText(rest))};
}

std::optional<Rgb> ParseColor(QStringView text) {
    return ReadColorText(text).color;
}

} // namespace color
