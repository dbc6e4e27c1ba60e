// libFuzzer target for the color text conversions: runs each of them on the input read as
// UTF-16 code units and as Latin-1, and traps when a round-trip property breaks.
#include "color/color_value.h"
#include "color/contrast.h"
#include "color/copied_color.h"
#include "color/dec_value.h"
#include "color/drawn_contrast.h"
#include "color/hex_pair.h"
#include "color/integer_text.h"
#include "color/leading_value.h"
#include "color/notation_format.h"
#include "color/notation_parse.h"
#include "color/notation_table.h"
#include "color/readable_color.h"
#include "color/rounding.h"
#include "color/shown_text.h"
#include "color/strict_value.h"
#include "color/summary_caption.h"
#include "color/vision_simulation.h"

#include <QString>
#include <QStringView>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

using namespace color;

namespace {

void Require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

// A few numbers taken from the front of the input steer the splits and channel values.
struct Steering {
    std::uint8_t bytes[4] = {};
    std::int32_t word = 0;
};

Steering SteeringOf(const std::uint8_t* data, std::size_t size) {
    Steering steering;
    std::memcpy(steering.bytes, data, std::min(size, sizeof steering.bytes));
    std::uint32_t word = 0;
    for (std::uint8_t byte : steering.bytes) {
        word = (word << 8) | byte;
    }
    std::memcpy(&steering.word, &word, sizeof word);
    return steering;
}

QString Joined(std::initializer_list<QStringView> parts) {
    QString text;
    for (QStringView part : parts) {
        text.append(part);
    }
    return text;
}

QString PaddedHex(std::int32_t n) {
    QString hex = HexText(n);
    if (hex.size() == 1) {
        hex.prepend(u'0');
    }
    return hex;
}

bool IsHexDigit(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F') || (u >= u'a' && u <= u'f');
}

void CheckStrict(QStringView text) {
    const std::optional<std::int32_t> n = StrictValue(text);
    Require(StrictValue(Joined({u" ", text, u" "})) == n);
    if (!n) {
        Require(HexPair(text).isEmpty());
        return;
    }
    Require(*n >= 0);
    Require(StrictValue(DecimalText(*n)) == n);
    Require(HexPair(text) == PaddedHex(*n));
    Require(LeadingValue(text) == static_cast<double>(*n));
}

void CheckLeading(QStringView text, qsizetype cut) {
    const std::optional<double> value = LeadingValue(text);
    // Ignored characters may stand anywhere without changing the value.
    const QString spaced = Joined({text.first(cut), u" \t\n", text.sliced(cut)});
    Require(LeadingValue(spaced) == value);
    if (!value) {
        return;
    }
    Require(!std::isnan(*value));
    const std::optional<std::int32_t> r32 = Round32(*value);
    const std::optional<std::int16_t> r16 = Round16(*value);
    if (!std::isfinite(*value)) {
        Require(!r32 && !r16);
        return;
    }
    if (r32) {
        Require(std::fabs(static_cast<double>(*r32) - *value) <= 0.5);
    }
    Require(r16.has_value() == (r32 && *r32 >= -32768 && *r32 <= 32767));
    if (r16) {
        Require(*r16 == *r32);
    }
}

void CheckDec(QStringView b, QStringView g, QStringView r) {
    const std::optional<QString> dec = DecValue(b, g, r);
    const QString joined = Joined({b, g, r});
    const bool allHex = std::all_of(joined.begin(), joined.end(), IsHexDigit);
    Require(dec.has_value() == (allHex && !joined.isEmpty() && joined.size() <= 32));
    if (dec) {
        Require(!dec->isEmpty() && (dec->size() == 1 || dec->front() != u'0'));
        Require(std::all_of(dec->begin(), dec->end(), [](QChar c) { return c.isDigit(); }));
        if (joined.size() <= 16) {
            Require(*dec == QString::number(joined.toULongLong(nullptr, 16)));
        }
    }
    // Channel texts that are strict values up to 255 give the color number.
    const auto channel = [](QStringView t) {
        return StrictValue(t).value_or(-1);
    };
    const int vb = channel(b), vg = channel(g), vr = channel(r);
    if (vb >= 0 && vb <= kChannelMax && vg >= 0 && vg <= kChannelMax && vr >= 0 &&
        vr <= kChannelMax) {
        Require(DecValue(HexPair(b), HexPair(g), HexPair(r)) ==
                DecimalText(ColorValue(vr, vg, vb)));
    }
}

void CheckCaption(QStringView r, QStringView g, QStringView b, QStringView dec) {
    const QString caption = SummaryCaption(r, g, b, dec);
    Require(caption.size() == r.size() + g.size() + b.size() + dec.size() + 22);
    Require(caption.startsWith(Joined({u"RGB ( ", r, u", "})));
    Require(caption.endsWith(Joined({u"DEC ( ", dec, u" )"})));
}

bool IsChannel(int v) {
    return v >= 0 && v <= kChannelMax;
}

bool IsAscii(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Every notation the program writes gives the color back exactly.
void CheckFormats(Rgb c) {
    for (const Notation& notation : Notations()) {
        if (notation.format != nullptr) {
            Require(ParseColor(notation.format(c)) == c);
        }
    }
}

// A reading is a color or a refusal, never both, and its words stay on one line.
void CheckReading(const ColorReading& reading) {
    Require(reading.color.has_value() == reading.refusal.isEmpty());
    Require(!reading.color || reading.refusal.isEmpty());
    Require(reading.color || reading.note.isEmpty());
    Require(reading.alpha >= 0 && reading.alpha <= 1);
    for (const QString& words : {reading.note, reading.refusal}) {
        Require(!words.contains(u'\n') && !words.contains(u'\r'));
        Require(words.size() <= 4 * kShownTextLength + 200);
    }
}

void CheckParse(QStringView text) {
    const ColorReading reading = ReadColorText(text);
    CheckReading(reading);
    const std::optional<Rgb> parsed = reading.color;
    Require(ParseColor(Joined({u" \t\r\n", text, u"\n "})) == parsed);
    if (IsAscii(text)) {
        Require(ParseColor(text.toString().toUpper()) == parsed);
        Require(ParseColor(text.toString().toLower()) == parsed);
    }
    if (parsed) {
        Require(IsChannel(parsed->r) && IsChannel(parsed->g) && IsChannel(parsed->b));
        CheckFormats(*parsed);
    }
}

// A color read out of the code around it: a reading as any other, the same color as the text
// alone gives when it is one, an opacity from 0 to 1, and a contrast as drawn in range.
void CheckCopied(QStringView text) {
    const ColorReading copied = ReadCopiedColor(text);
    CheckReading(copied);
    const ColorReading alone = ReadColorText(text);
    Require(!alone.color || (copied.color == alone.color && copied.note == alone.note));
    Require(copied.alpha >= 0 && copied.alpha <= 1);
    if (copied.color) {
        const Rgb c = *copied.color;
        Require(IsChannel(c.r) && IsChannel(c.g) && IsChannel(c.b));
        const DrawnContrast drawn = ContrastAsDrawn(c, copied.alpha, Rgb{255 - c.r, c.g, 0}, 0.5);
        Require(drawn.ratio >= 1 && drawn.ratio <= 21);
        Require(copied.alpha == 1 || Composited(c, copied.alpha, c) == c);
    }
}

// The ratio and the nearest readable color for a reader with that vision: the pair as the
// reader sees it, channels in range, grays kept gray.
void CheckContrast(Rgb a, Rgb b, double target, Vision vision) {
    const Rgb seenA = SeenWith(vision, a), seenB = SeenWith(vision, b);
    Require(IsChannel(seenA.r) && IsChannel(seenA.g) && IsChannel(seenA.b));
    Require(SeenWith(vision, Rgb{a.g, a.g, a.g}) == (Rgb{a.g, a.g, a.g}));
    const auto seenRatio = [vision, seenB](Rgb c) {
        return ContrastRatio(SeenWith(vision, c), seenB);
    };
    const double ratio = ContrastRatio(seenA, seenB);
    Require(ratio >= 1 && ratio <= 21 && ContrastRatio(seenB, seenA) == ratio);
    const ReadableResult readable = NearestReadable(a, b, target, vision);
    switch (readable.outcome) {
    case ReadableOutcome::AlreadyPasses:
        Require(ratio >= target && readable.color == a);
        break;
    case ReadableOutcome::Changed:
        Require(ratio < target && seenRatio(readable.color) >= target);
        break;
    case ReadableOutcome::Unreachable:
        Require(readable.color == a && seenRatio(Rgb{0, 0, 0}) < target &&
                seenRatio(Rgb{255, 255, 255}) < target);
        break;
    }
}

// A shown text stays one short line: nothing that breaks, hides or reorders it, and no half of
// a surrogate pair.
void CheckShown(QStringView text) {
    const QString shown = ShownText(text);
    Require(shown.size() <= kShownTextLength + 2);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QChar c = shown[i];
        if (c.isHighSurrogate() && i + 1 < shown.size() && shown[i + 1].isLowSurrogate()) {
            Require(QChar::category(QChar::surrogateToUcs4(c, shown[i + 1])) !=
                    QChar::Other_Format);
            ++i;
            continue;
        }
        const QChar::Category category = c.category();
        Require(category != QChar::Other_Control && category != QChar::Other_Format &&
                category != QChar::Other_Surrogate && category != QChar::Separator_Line &&
                category != QChar::Separator_Paragraph);
    }
}

void CheckText(QStringView text, const Steering& steering) {
    const qsizetype size = text.size();
    const qsizetype first = steering.bytes[0] % (size + 1);
    const qsizetype second = steering.bytes[1] % (size + 1);
    const qsizetype cut1 = std::min(first, second);
    const qsizetype cut2 = std::max(first, second);
    const QStringView b = text.first(cut1);
    const QStringView g = text.sliced(cut1, cut2 - cut1);
    const QStringView r = text.sliced(cut2);

    CheckStrict(text);
    CheckLeading(text, cut1);
    CheckDec(b, g, r);
    CheckCaption(r, g, b, text);
    CheckParse(text);
    CheckCopied(text);
    CheckShown(text);
}

void CheckNumbers(const Steering& steering) {
    // Four hex digits read back as 16-bit two's complement, all other lengths as 32-bit.
    const std::int32_t n = steering.word;
    const double expected = n >= 0x8000 && n <= 0xFFFF ? n - 65536.0 : n;
    Require(LeadingValue(Joined({u"&H", HexText(n)})) == expected);

    const int r = steering.bytes[1], g = steering.bytes[2], b = steering.bytes[3];
    Require(DecValue(HexPair(DecimalText(b)), HexPair(DecimalText(g)), HexPair(DecimalText(r))) ==
            DecimalText(ColorValue(r, g, b)));

    const Rgb color{r, g, b};
    CheckFormats(color);
    const auto vision = static_cast<Vision>((steering.bytes[0] / 2) % 5);
    CheckContrast(color, RgbOf(n >> 8), steering.bytes[0] % 2 == 0 ? 4.5 : 7.0, vision);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Steering steering = SteeringOf(data, size);
    CheckNumbers(steering);

    std::u16string units(size / 2, u'\0');
    if (!units.empty()) {
        std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    }
    CheckText(QStringView(units.data(), qsizetype(units.size())), steering);

    const QString latin1 =
        QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    CheckText(latin1, steering);
    return 0;
}
