#include "color/notation_format.h"

#include "color/hsl.h"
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

// Non-negative values only, so halves go up as people expect from a rounded percent.
int Rounded(double x) {
    return static_cast<int>(std::floor(x + 0.5));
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

QString FormatCssHsl(Rgb c) {
    const Hsl hsl = HslOf(c);
    int h = Rounded(hsl.h) % kFullCircle;
    int s = Rounded(hsl.s * 100);
    const int l = Rounded(hsl.l * 100);
    if (l == 0 || l == 100) {
        s = 0;
    }
    if (s == 0) {
        h = 0;
    }
    ShortText text;
    text << u"hsl(";
    text.Decimal(h) << u", ";
    text.Decimal(s) << u"%, ";
    text.Decimal(l) << u"%)";
    return text.Text();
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
