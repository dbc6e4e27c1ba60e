// Writing a whole color in each notation, and reading every color back from every one.
#include "color/color_spaces.h"
#include "color/hsl.h"
#include "color/integer_text.h"
#include "color/notation_format.h"
#include "color/notation_parse.h"
#include "color/notation_table.h"
#include "color/summary_caption.h"
#include "tests/support/rgb_testing.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace color;

class NotationFormatTest : public QObject {
    Q_OBJECT

private slots:
    void formats_data();
    void formats();
    void everyNotationReadsBackEveryColor();
    void tableExamplesAreWhatTheyShow();
    void hslAndOklchTakeTheFewestDecimals();
    void hslLightnessScaleHoldsEveryColor();
    void oklchHueWithinOneTurn_data();
    void oklchHueWithinOneTurn();
};

void NotationFormatTest::formats_data() {
    QTest::addColumn<Rgb>("color");
    QTest::addColumn<QString>("hash");
    QTest::addColumn<QString>("css");
    QTest::addColumn<QString>("hsl");
    QTest::addColumn<QString>("oklch");
    QTest::addColumn<QString>("caption");

    QTest::newRow("sample") << Rgb{26, 43, 60} << "#1A2B3C"
                            << "rgb(26, 43, 60)"
                            << "hsl(210, 39.5%, 16.9%)"
                            << "oklch(28.3% 0.039 249.3)"
                            << "RGB ( 26, 43, 60 )\r\nDEC ( 3943194 )";
    QTest::newRow("black") << Rgb{0, 0, 0} << "#000000"
                           << "rgb(0, 0, 0)"
                           << "hsl(0, 0%, 0%)"
                           << "oklch(0% 0 0)"
                           << "RGB ( 0, 0, 0 )\r\nDEC ( 0 )";
    QTest::newRow("white") << Rgb{255, 255, 255} << "#FFFFFF"
                           << "rgb(255, 255, 255)"
                           << "hsl(0, 0%, 100%)"
                           << "oklch(100% 0 0)"
                           << "RGB ( 255, 255, 255 )\r\nDEC ( 16777215 )";
    QTest::newRow("hex letters are uppercase, red in the low byte")
        << Rgb{0xAB, 0x0C, 0xDE} << "#AB0CDE"
        << "rgb(171, 12, 222)"
        << "hsl(285.4, 89.7%, 45.9%)"
        << "oklch(55.86% 0.2714 314.37)"
        << "RGB ( 171, 12, 222 )\r\nDEC ( 14552235 )";
    QTest::newRow("pure red") << Rgb{255, 0, 0} << "#FF0000"
                              << "rgb(255, 0, 0)"
                              << "hsl(0, 100%, 50%)"
                              << "oklch(62.8% 0.258 29.2)"
                              << "RGB ( 255, 0, 0 )\r\nDEC ( 255 )";
    QTest::newRow("hue near 360 keeps a decimal") << Rgb{255, 0, 2} << "#FF0002"
                                                  << "rgb(255, 0, 2)"
                                                  << "hsl(359.5, 100%, 50%)"
                                                  << "oklch(62.8% 0.258 29.1)"
                                                  << "RGB ( 255, 0, 2 )\r\nDEC ( 131327 )";
    QTest::newRow("lightness near 0% keeps a decimal") << Rgb{2, 0, 0} << "#020000"
                                                       << "rgb(2, 0, 0)"
                                                       << "hsl(0, 100%, 0.4%)"
                                                       << "oklch(5% 0.02 29)"
                                                       << "RGB ( 2, 0, 0 )\r\nDEC ( 2 )";
    QTest::newRow("saturation near 0% keeps a decimal")
        << Rgb{128, 128, 129} << "#808081"
        << "rgb(128, 128, 129)"
        << "hsl(240, 0.4%, 50.4%)"
        << "oklch(60% 0.001 286.4)"
        << "RGB ( 128, 128, 129 )\r\nDEC ( 8487040 )";
    QTest::newRow("gray halves round up") << Rgb{128, 128, 128} << "#808080"
                                          << "rgb(128, 128, 128)"
                                          << "hsl(0, 0%, 50%)"
                                          << "oklch(60% 0 0)"
                                          << "RGB ( 128, 128, 128 )\r\nDEC ( 8421504 )";
}

void NotationFormatTest::formats() {
    QFETCH(Rgb, color);
    QFETCH(QString, hash);
    QFETCH(QString, css);
    QFETCH(QString, hsl);
    QFETCH(QString, oklch);
    QFETCH(QString, caption);
    QCOMPARE(FormatHashHex(color), hash);
    QCOMPARE(FormatBareHex(color), hash.sliced(1));
    QCOMPARE(FormatCssRgb(color), css);
    QCOMPARE(FormatCssRgbSpaces(color), QString(css).remove(u','));
    QCOMPARE(FormatCssHsl(color), hsl);
    QCOMPARE(FormatCssOklch(color), oklch);
    QCOMPARE(FormatCaption(color), caption);
    QCOMPARE(FormatWindowRgb(color) + kCaptionLineBreak.toString() + FormatWindowDec(color),
             caption);
    // The window's own caption for the same decimal fields.
    QCOMPARE(SummaryCaption(DecimalText(color.r), DecimalText(color.g), DecimalText(color.b),
                            DecimalText(ColorValueOf(color))),
             caption);
}

// Every notation the program writes (every "Copy as" item, every --convert --to), pasted back,
// gives exactly the color it was written from.
void NotationFormatTest::everyNotationReadsBackEveryColor() {
    const auto readsBack = [](Rgb c) {
        for (const Notation& notation : Notations()) {
            if (notation.format != nullptr && ParseColor(notation.format(c)) != c) {
                return false;
            }
        }
        return true;
    };
    const std::optional<Rgb> failing = testing::FirstColorFailing(readsBack);
    QVERIFY2(!failing, failing ? toString(*failing) : "");
}

// Each notation's example in the table, which the help and the menu show, reads as it was
// written; the examples are #1A2B3C (a color name is the one exception: no name has it), and a
// notation that is written gives exactly its example.
void NotationFormatTest::tableExamplesAreWhatTheyShow() {
    const Rgb sample{0x1A, 0x2B, 0x3C};
    for (const Notation& notation : Notations()) {
        const QString example = notation.example.toString();
        const ColorReading read = ReadColorText(example);
        QVERIFY2(read.color.has_value(), qPrintable(example));
        QCOMPARE(read.note, QString());
        const bool name =
            std::all_of(example.begin(), example.end(), [](QChar c) { return c.isLetter(); });
        if (!name) {
            QCOMPARE(*read.color, sample);
        }
        if (notation.format != nullptr) {
            QCOMPARE(notation.format(sample), example);
            QCOMPARE(NotationNamed(notation.name), &notation);
        }
    }
}

// Integer degrees and percents name 3,672,360 texts for 16,777,216 colors, so hsl() and oklch()
// take decimals where a color needs them, and only then.
void NotationFormatTest::hslAndOklchTakeTheFewestDecimals() {
    QCOMPARE(ParseColor(u"hsl(164, 100%, 88%)"), (Rgb{0xC2, 0xFF, 0xEF}));
    QCOMPARE(FormatCssHsl(Rgb{0xC0, 0xFF, 0xEE}), u"hsl(163.8, 100%, 87.6%)");
    QCOMPARE(FormatCssHsl(Rgb{0, 255, 0}), u"hsl(120, 100%, 50%)");
    QCOMPARE(FormatCssOklch(Rgb{0xC0, 0xFF, 0xEE}), u"oklch(95.3% 0.067 176.4)");
    QCOMPARE(ParseColor(u"oklch(95% 0.07 176)"), (Rgb{0xBD, 0xFF, 0xED}));
}

// The nearest readable color walks the lightness scale of a color's own hue and saturation;
// that scale must pass through the color itself.
void NotationFormatTest::hslLightnessScaleHoldsEveryColor() {
    const std::optional<Rgb> failing =
        testing::FirstColorFailing([](Rgb c) { return RgbOfHsl(HslOf(c)) == c; });
    QVERIFY2(!failing, failing ? toString(*failing) : "");
}

// The hue oklch() is written with lies in [0, 360): one a hair below a full turn is 0.
void NotationFormatTest::oklchHueWithinOneTurn_data() {
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("hue");
    QTest::newRow("along a") << 0.1 << 0.0 << 0.0;
    QTest::newRow("a hair below a") << 0.1 << -1e-18 << 0.0;
    QTest::newRow("along -a") << -0.1 << 0.0 << 180.0;
    QTest::newRow("along -b") << 0.0 << -0.1 << 270.0;
}

void NotationFormatTest::oklchHueWithinOneTurn() {
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, hue);
    const Triple lch = OklchOfOklab({0.5, a, b});
    QCOMPARE(lch[2], hue);
    QCOMPARE(lch[1], std::hypot(a, b));
}

QTEST_APPLESS_MAIN(NotationFormatTest)
#include "notation_format_test.moc"
