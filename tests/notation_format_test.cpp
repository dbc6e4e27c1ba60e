// Writing a whole color in each notation, and reading every color back from the exact ones.
#include "color/hsl.h"
#include "color/integer_text.h"
#include "color/notation_format.h"
#include "color/notation_parse.h"
#include "color/summary_caption.h"
#include "tests/support/rgb_testing.h"

#include <QTest>
#include <algorithm>
#include <cstdlib>

using namespace color;

class NotationFormatTest : public QObject {
    Q_OBJECT

private slots:
    void formats_data();
    void formats();
    void exactNotationsReadBackEveryColor();
    void hslReadsBackWithinItsRounding();
    void hslLightnessScaleHoldsEveryColor();
};

void NotationFormatTest::formats_data() {
    QTest::addColumn<Rgb>("color");
    QTest::addColumn<QString>("hash");
    QTest::addColumn<QString>("css");
    QTest::addColumn<QString>("hsl");
    QTest::addColumn<QString>("caption");

    QTest::newRow("sample") << Rgb{26, 43, 60} << "#1A2B3C"
                            << "rgb(26, 43, 60)"
                            << "hsl(210, 40%, 17%)"
                            << "RGB ( 26, 43, 60 )\r\nDEC ( 3943194 )";
    QTest::newRow("black") << Rgb{0, 0, 0} << "#000000"
                           << "rgb(0, 0, 0)"
                           << "hsl(0, 0%, 0%)"
                           << "RGB ( 0, 0, 0 )\r\nDEC ( 0 )";
    QTest::newRow("white") << Rgb{255, 255, 255} << "#FFFFFF"
                           << "rgb(255, 255, 255)"
                           << "hsl(0, 0%, 100%)"
                           << "RGB ( 255, 255, 255 )\r\nDEC ( 16777215 )";
    QTest::newRow("hex letters are uppercase, red in the low byte")
        << Rgb{0xAB, 0x0C, 0xDE} << "#AB0CDE"
        << "rgb(171, 12, 222)"
        << "hsl(285, 90%, 46%)"
        << "RGB ( 171, 12, 222 )\r\nDEC ( 14552235 )";
    QTest::newRow("pure red") << Rgb{255, 0, 0} << "#FF0000"
                              << "rgb(255, 0, 0)"
                              << "hsl(0, 100%, 50%)"
                              << "RGB ( 255, 0, 0 )\r\nDEC ( 255 )";
    QTest::newRow("hue rounding to 360 shows 0") << Rgb{255, 0, 2} << "#FF0002"
                                                 << "rgb(255, 0, 2)"
                                                 << "hsl(0, 100%, 50%)"
                                                 << "RGB ( 255, 0, 2 )\r\nDEC ( 131327 )";
    QTest::newRow("lightness rounding to 0% has no hue or saturation")
        << Rgb{2, 0, 0} << "#020000"
        << "rgb(2, 0, 0)"
        << "hsl(0, 0%, 0%)"
        << "RGB ( 2, 0, 0 )\r\nDEC ( 2 )";
    QTest::newRow("saturation rounding to 0% has no hue")
        << Rgb{128, 128, 129} << "#808081"
        << "rgb(128, 128, 129)"
        << "hsl(0, 0%, 50%)"
        << "RGB ( 128, 128, 129 )\r\nDEC ( 8487040 )";
    QTest::newRow("gray halves round up") << Rgb{128, 128, 128} << "#808080"
                                          << "rgb(128, 128, 128)"
                                          << "hsl(0, 0%, 50%)"
                                          << "RGB ( 128, 128, 128 )\r\nDEC ( 8421504 )";
}

void NotationFormatTest::formats() {
    QFETCH(Rgb, color);
    QFETCH(QString, hash);
    QFETCH(QString, css);
    QFETCH(QString, hsl);
    QFETCH(QString, caption);
    QCOMPARE(FormatHashHex(color), hash);
    QCOMPARE(FormatBareHex(color), hash.sliced(1));
    QCOMPARE(FormatCssRgb(color), css);
    QCOMPARE(FormatCssHsl(color), hsl);
    QCOMPARE(FormatCaption(color), caption);
    QCOMPARE(FormatWindowRgb(color) + kCaptionLineBreak.toString() + FormatWindowDec(color),
             caption);
    // The window's own caption for the same decimal fields.
    QCOMPARE(SummaryCaption(DecimalText(color.r), DecimalText(color.g), DecimalText(color.b),
                            DecimalText(ColorValueOf(color))),
             caption);
}

void NotationFormatTest::exactNotationsReadBackEveryColor() {
    const auto readsBack = [](Rgb c) {
        return ParseColor(FormatHashHex(c)) == c && ParseColor(FormatBareHex(c)) == c &&
               ParseColor(FormatCssRgb(c)) == c && ParseColor(FormatWindowRgb(c)) == c &&
               ParseColor(FormatWindowDec(c)) == c && ParseColor(FormatCaption(c)) == c;
    };
    const std::optional<Rgb> failing = testing::FirstColorFailing(readsBack);
    QVERIFY2(!failing, failing ? toString(*failing) : "");
}

// Integer degrees and percents name 3,672,360 texts for 16,777,216 colors, so hsl() cannot give
// every color back. It gives a color within the reach of its rounding: half a percent of
// lightness moves a channel by up to 2.55 levels, half a percent of saturation by 0.64, half a
// degree of hue by 2.13, and the 8-bit rounding adds 0.5, so no channel is off by more than 5.
// Nor is copying the pasted color again always the same text: 1,494,208 dark or grayish colors,
// (3, 1, 0) among them, come back as a color whose own rounded hue or saturation differs.
void NotationFormatTest::hslReadsBackWithinItsRounding() {
    const auto withinReach = [](Rgb c) {
        const std::optional<Rgb> back = ParseColor(FormatCssHsl(c));
        return back && std::abs(back->r - c.r) <= 5 && std::abs(back->g - c.g) <= 5 &&
               std::abs(back->b - c.b) <= 5;
    };
    const std::optional<Rgb> failing = testing::FirstColorFailing(withinReach);
    QVERIFY2(!failing, failing ? toString(*failing) : "");
    QCOMPARE(FormatCssHsl(*ParseColor(u"hsl(20, 100%, 1%)")), u"hsl(24, 100%, 1%)");
}

// The nearest readable color walks the lightness scale of a color's own hue and saturation;
// that scale must pass through the color itself.
void NotationFormatTest::hslLightnessScaleHoldsEveryColor() {
    const std::optional<Rgb> failing =
        testing::FirstColorFailing([](Rgb c) { return RgbOfHsl(HslOf(c)) == c; });
    QVERIFY2(!failing, failing ? toString(*failing) : "");
}

QTEST_APPLESS_MAIN(NotationFormatTest)
#include "notation_format_test.moc"
