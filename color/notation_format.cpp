#include "color/notation_format.h"

#include "color/color_spaces.h"
#include "color/gamut_map.h"
#include "color/hsl.h"
#include "color/notation_parse.h"
#include "color/summary_caption.h"

#include <cassert>
#include <cmath>
#include <cstdint>

namespace color {

namespace {

// Builds a short text in place and makes one QString of it: copying runs over every color,
// so it should cost one allocation, not one per piece.
class ShortText {
public:
    ShortText& operator<<(QStringView piece) {
        for (QChar c : piece) {
            Put(c.unicode());
        }
        return *this;
    }

    ShortText& operator<<(char16_t c) {
        Put(c);
        return *this;
    }

    // Decimal digits of a non-negative number.
    ShortText& Decimal(std::int32_t n) {
        assert(n >= 0);
        char16_t digits[10];
        int count = 0;
        do {
            digits[count++] = char16_t(u'0' + n % 10);
            n /= 10;
        } while (n > 0);
        while (count > 0) {
            Put(digits[--count]);
        }
        return *this;
    }

    // A non-negative number with at most `decimals` digits after the point, trailing zeros
    // dropped.
    ShortText& Fixed(double x, int decimals) {
        std::int64_t scale = 1;
        for (int i = 0; i < decimals; ++i) {
            scale *= 10;
        }
        auto units = static_cast<std::int64_t>(std::floor(x * double(scale) + 0.5));
        Decimal(std::int32_t(units / scale));
        std::int64_t rest = units % scale;
        while (decimals > 0 && rest % 10 == 0) {
            rest /= 10;
            scale /= 10;
            --decimals;
        }
        if (decimals > 0) {
            Put(u'.');
            for (std::int64_t place = scale / 10; place > 0; place /= 10) {
                Put(char16_t(u'0' + rest / place % 10));
            }
        }
        return *this;
    }

    // Two uppercase hexadecimal digits of a channel.
    ShortText& HexPair(int channel) {
        constexpr char16_t kDigits[] = u"0123456789ABCDEF";
        Put(kDigits[(channel >> 4) & 0xF]);
        Put(kDigits[channel & 0xF]);
        return *this;
    }

    QString Text() const { return QString(reinterpret_cast<const QChar*>(text_), size_); }

private:
    void Put(char16_t c) {
        assert(size_ < kCapacity);
        text_[size_++] = c;
    }

    static constexpr int kCapacity = 48;
    char16_t text_[kCapacity];
    int size_ = 0;
};

// Decimals beyond these are never needed for an 8-bit color.
constexpr int kMostDecimals = 6;

// A hue rounded to `decimals` that rounds up to a full turn is 0.
double Turned(double hue, int decimals) {
    const double step = std::pow(10.0, -decimals);
    return hue > kFullCircle - step / 2 ? 0 : hue;
}

// The first text `write(decimals)` gives, with 0, 1, 2 ... decimals, that reads back as c.
template <typename Write> QString FewestDecimals(Rgb c, Write write) {
    QString text;
    for (int decimals = 0; decimals <= kMostDecimals; ++decimals) {
        text = write(decimals);
        if (ParseColor(text) == c) {
            break;
        }
    }
    return text;
}

void PutWindowRgb(ShortText& text, Rgb c) {
    text << kCaptionOpenRgb;
    text.Decimal(c.r) << kCaptionComma;
    text.Decimal(c.g) << kCaptionComma;
    text.Decimal(c.b) << kCaptionClose;
}

void PutWindowDec(ShortText& text, Rgb c) {
    text << kCaptionOpenDec;
    text.Decimal(ColorValueOf(c)) << kCaptionClose;
}

} // namespace

QString FormatBareHex(Rgb c) {
    ShortText text;
    text.HexPair(c.r).HexPair(c.g).HexPair(c.b);
    return text.Text();
}

QString FormatHashHex(Rgb c) {
    ShortText text;
    (text << u'#').HexPair(c.r).HexPair(c.g).HexPair(c.b);
    return text.Text();
}

QString FormatCssRgb(Rgb c) {
    ShortText text;
    text << u"rgb(";
    text.Decimal(c.r) << u", ";
    text.Decimal(c.g) << u", ";
    text.Decimal(c.b) << u')';
    return text.Text();
}

QString FormatCssRgbSpaces(Rgb c) {
    ShortText text;
    text << u"rgb(";
    text.Decimal(c.r) << u' ';
    text.Decimal(c.g) << u' ';
    text.Decimal(c.b) << u')';
    return text.Text();
}

QString FormatCssHsl(Rgb c) {
    const Hsl hsl = HslOf(c);
    return FewestDecimals(c, [&](int decimals) {
        ShortText text;
        text << u"hsl(";
        text.Fixed(hsl.s == 0 ? 0 : Turned(hsl.h, decimals), decimals) << u", ";
        text.Fixed(hsl.s * 100, decimals) << u"%, ";
        text.Fixed(hsl.l * 100, decimals) << u"%)";
        return text.Text();
    });
}

QString FormatCssOklch(Rgb c) {
    const Triple lch = OklchOfOklab(OklabOfSrgb(SrgbOfRgb(c)));
    return FewestDecimals(c, [&](int decimals) {
        const int chromaDecimals = decimals + 2;
        const bool gray = lch[1] < 0.5 * std::pow(10.0, -chromaDecimals);
        ShortText text;
        text << u"oklch(";
        text.Fixed(std::max(lch[0], 0.0) * 100, decimals) << u"% ";
        text.Fixed(gray ? 0 : lch[1], chromaDecimals) << u' ';
        text.Fixed(gray ? 0 : Turned(lch[2], decimals), decimals) << u')';
        return text.Text();
    });
}

// The same text as SummaryCaption gives for the decimal fields of this color.
QString FormatWindowRgb(Rgb c) {
    ShortText text;
    PutWindowRgb(text, c);
    return text.Text();
}

QString FormatWindowDec(Rgb c) {
    ShortText text;
    PutWindowDec(text, c);
    return text.Text();
}

QString FormatCaption(Rgb c) {
    ShortText text;
    PutWindowRgb(text, c);
    text << kCaptionLineBreak;
    PutWindowDec(text, c);
    return text.Text();
}

} // namespace color
