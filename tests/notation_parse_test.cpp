// Reading a whole pasted color: every notation accepted with the color it gives (CSS Color 4's
// own examples among them), the notes on what was changed to fit, and the texts refused whole
// with the reason each gives.
#include "color/notation_parse.h"
#include "tests/support/rgb_testing.h"

#include <QTest>

using color::ParseColor;
using color::Rgb;

class NotationParseTest : public QObject {
    Q_OBJECT

private slots:
    void accepted_data();
    void accepted();
    void cssColors_data();
    void cssColors();
    void exactHalves_data();
    void exactHalves();
    void notes_data();
    void notes();
    void refused_data();
    void refused();
};

void NotationParseTest::accepted_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Rgb>("expected");

    const Rgb sample{26, 43, 60};
    QTest::newRow("#RRGGBB") << "#1A2B3C" << sample;
    QTest::newRow("#rrggbb lowercase") << "#1a2b3c" << sample;
    QTest::newRow("RRGGBB without #") << "1A2B3C" << sample;
    QTest::newRow("#RGB doubles each digit") << "#aBc" << Rgb{0xAA, 0xBB, 0xCC};
    QTest::newRow("blanks and line break around") << " \t#1A2B3C \r\n" << sample;
    QTest::newRow("no-break space around") << "\u00A0#1A2B3C\u00A0" << sample;
    QTest::newRow("rgb with commas") << "rgb(26, 43, 60)" << sample;
    QTest::newRow("rgb uppercase, no blanks") << "RGB(26,43,60)" << sample;
    QTest::newRow("rgb with blanks") << "rgb(26 43 60)" << sample;
    QTest::newRow("rgb with tabs and many blanks") << "rgb(\t26 \t 43  60 )" << sample;
    QTest::newRow("rgb blanks everywhere") << "rgb ( 26 , 43 ,60 )" << sample;
    QTest::newRow("rgb leading zeros") << "rgb(026, 0043, 060)" << sample;
    QTest::newRow("rgb extremes") << "rgb(0, 255, 0)" << Rgb{0, 255, 0};
    QTest::newRow("rgb percentages") << "rgb(100%, 0%, 20%)" << Rgb{255, 0, 51};
    QTest::newRow("rgb percentages of 255") << "rgb(60% 30% 99%)" << Rgb{153, 77, 252};
    QTest::newRow("rgb 50% rounds half up") << "rgb(50% 50% 50%)" << Rgb{128, 128, 128};
    QTest::newRow("rgb fractional percentages") << "rgb(50.5%, .2%, 0.1%)" << Rgb{129, 1, 0};
    QTest::newRow("rgb 100.000%") << "rgb(100.000%, 0%, 0%)" << Rgb{255, 0, 0};
    QTest::newRow("window's RGB form") << "RGB ( 26, 43, 60 )" << sample;
    QTest::newRow("window's DEC form") << "DEC ( 3943194 )" << sample;
    QTest::newRow("DEC lowercase, no blanks") << "dec(0)" << Rgb{0, 0, 0};
    QTest::newRow("DEC largest") << "DEC ( 16777215 )" << Rgb{255, 255, 255};
    QTest::newRow("DEC red is the low byte") << "DEC ( 000255 )" << Rgb{255, 0, 0};
    QTest::newRow("caption with CR LF") << "RGB ( 26, 43, 60 )\r\nDEC ( 3943194 )" << sample;
    QTest::newRow("caption with LF") << "RGB ( 26, 43, 60 )\nDEC ( 3943194 )" << sample;
    QTest::newRow("caption with blanks at line ends")
        << "  RGB ( 26, 43, 60 ) \r\n DEC ( 3943194 )\n"
        << sample;
    QTest::newRow("hsl with commas") << "hsl(0, 100%, 50%)" << Rgb{255, 0, 0};
    QTest::newRow("hsl with blanks") << "HSL(120 100% 50%)" << Rgb{0, 255, 0};
    QTest::newRow("hsl rounds to nearest") << "hsl(210, 40%, 17%)" << Rgb{26, 43, 61};
    QTest::newRow("hsl negative hue") << "hsl(-120, 100%, 50%)" << Rgb{0, 0, 255};
    QTest::newRow("hsl hue above 360") << "hsl(480, 100%, 50%)" << Rgb{0, 255, 0};
    QTest::newRow("hsl 360deg") << "hsl(360deg, 100%, 50%)" << Rgb{255, 0, 0};
    QTest::newRow("hsl fractional hue") << "hsl(+0.5, 100%, 50%)" << Rgb{255, 2, 0};
    QTest::newRow("hsl huge hue taken modulo 360")
        << "hsl(360000000000000000000000000000120, 100%, 50%)" << Rgb{0, 255, 0};
    QTest::newRow("hsl huge negative hue")
        << "hsl(-360000000000000000000000000000240.0, 100%, 50%)" << Rgb{0, 255, 0};
    QTest::newRow("hsl fractional percents") << "hsl(0, 0%, 50.2%)" << Rgb{128, 128, 128};
    QTest::newRow("hsl white") << "hsl(0 0% 100%)" << Rgb{255, 255, 255};
    QTest::newRow("CSS name") << "tomato" << Rgb{255, 99, 71};
    QTest::newRow("CSS name, mixed case") << "RebeccaPurple" << Rgb{102, 51, 153};
    QTest::newRow("SVG gray spelled grey") << " grey\n" << Rgb{128, 128, 128};
    QTest::newRow("longest name") << "lightgoldenrodyellow" << Rgb{250, 250, 210};
    QTest::newRow("0x form") << "0x1A2B3C" << sample;
    QTest::newRow("0X form, lowercase digits") << "0X1a2b3c" << sample;
    QTest::newRow("0xAARRGGBB, the opacity first") << "0xFF1A2B3C" << sample;
    QTest::newRow("0xAARRGGBB translucent") << "0x001A2B3C" << sample;
    QTest::newRow("RRGGBBAA without #") << "1a2b3cff" << sample;
    QTest::newRow("RRGGBBAA without #, digits first") << "1A2B3C80" << sample;
    QTest::newRow("six decimal digits are RRGGBB") << "123456" << Rgb{0x12, 0x34, 0x56};
    QTest::newRow("form feeds around") << "\f#1A2B3C\f" << sample;
    QTest::newRow("hue written whole and with an exponent")
        << "hsl(8231000000000000000000000000 100% 50%)" << Rgb{255, 0, 170};
    QTest::newRow("the same hue with an exponent") << "hsl(8.231e27 100% 50%)" << Rgb{255, 0, 170};
    QTest::newRow("the same hue, the point moved back") << "hsl(82310000000000000000000000000e-1 "
                                                           "100% 50%)"
                                                        << Rgb{255, 0, 170};
    QTest::newRow("a hue's fraction from its exponent")
        << "hsl(1205e-1 100% 50%)" << Rgb{0, 255, 2};
    // Read by CSS Color 4 as well, where they were refused before.
    QTest::newRow("#RGBA") << "#1234" << Rgb{0x11, 0x22, 0x33};
    QTest::newRow("#RRGGBBAA") << "#11223344" << Rgb{0x11, 0x22, 0x33};
    QTest::newRow("rgb above 255 clamped") << "rgb(256, 0, 0)" << Rgb{255, 0, 0};
    QTest::newRow("rgb negative clamped") << "rgb(-1, 0, 0)" << Rgb{0, 0, 0};
    QTest::newRow("rgb plus sign") << "rgb(+1, 0, 0)" << Rgb{1, 0, 0};
    QTest::newRow("rgb fraction rounds half up") << "rgb(1.5, 0, 0)" << Rgb{2, 0, 0};
    QTest::newRow("rgb exponent") << "rgb(1e2, 0, 0)" << Rgb{100, 0, 0};
    QTest::newRow("rgb exponent with sign and fraction") << "rgb(.5E+2 2.55e1 0)" << Rgb{50, 26, 0};
    QTest::newRow("rgb opacity above 1 is opaque") << "rgb(1, 2, 3, 4)" << Rgb{1, 2, 3};
    QTest::newRow("rgb slash alpha") << "rgb(1 2 3 / 50%)" << Rgb{1, 2, 3};
    QTest::newRow("rgb mixed kinds without commas") << "rgb(100% 0 20%)" << Rgb{255, 0, 51};
    QTest::newRow("rgb none") << "rgb(none 255 none / none)" << Rgb{0, 255, 0};
    QTest::newRow("rgba") << "rgba(1, 2, 3, 0.5)" << Rgb{1, 2, 3};
    QTest::newRow("rgba with three values") << "rgba(1, 2, 3)" << Rgb{1, 2, 3};
    QTest::newRow("rgb above 100% clamped") << "rgb(100.1%, 0%, 0%)" << Rgb{255, 0, 0};
    QTest::newRow("rgb line breaks inside") << "rgb(1,\n2,\r\n3)" << Rgb{1, 2, 3};
    QTest::newRow("megabyte of digits in rgb, clamped")
        << QStringLiteral("rgb(%1, 0, 0)").arg(QString(1 << 20, u'9')) << Rgb{255, 0, 0};
    QTest::newRow("hsl with alpha") << "hsl(0, 100%, 50%, 0.5)" << Rgb{255, 0, 0};
    QTest::newRow("hsl slash alpha") << "hsl(0 100% 50% / 0.5)" << Rgb{255, 0, 0};
    QTest::newRow("hsla") << "hsla(0, 100%, 50%)" << Rgb{255, 0, 0};
    QTest::newRow("hsl numbers without commas") << "hsl(120 100 25)" << Rgb{0, 128, 0};
    QTest::newRow("hsl above 100% clamped") << "hsl(0, 101%, 50%)" << Rgb{255, 0, 0};
    QTest::newRow("hsl negative saturation is 0") << "hsl(0, -1%, 50%)" << Rgb{128, 128, 128};
    QTest::newRow("hsl hue exponent") << "hsl(1.2e2, 100%, 50%)" << Rgb{0, 255, 0};
    QTest::newRow("hsl hue in deg") << "hsl(120DEG 100% 50%)" << Rgb{0, 255, 0};
    QTest::newRow("hsl hue in grad") << "hsl(100grad 100% 50%)" << Rgb{128, 255, 0};
    QTest::newRow("hsl hue in rad") << "hsl(3.14159265rad 100% 50%)" << Rgb{0, 255, 255};
    QTest::newRow("hsl hue in turn") << "hsl(-0.25turn 100% 50%)" << Rgb{128, 0, 255};
    QTest::newRow("hsl huge hue in grad")
        << "hsl(4000000000000000000100grad 100% 50%)" << Rgb{128, 255, 0};
    QTest::newRow("hsl hue beyond 1e9 with an exponent")
        << "hsl(3.6e12 100% 50%)" << Rgb{255, 0, 0};
    QTest::newRow("hsl none") << "hsl(none 100% 50%)" << Rgb{255, 0, 0};
    QTest::newRow("megabyte of digits in a percent")
        << QStringLiteral("hsl(0, %1%, 0%)").arg(QString(1 << 20, u'1')) << Rgb{0, 0, 0};
}

// CSS Color 4's own examples, each family's colors as the reference library gives them, and
// colors outside sRGB: the legacy forms clamped, the others mapped by chroma.
void NotationParseTest::cssColors_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Rgb>("expected");

    QTest::newRow("rgb with opacity") << "rgb(29 164 192 / 95%)" << Rgb{29, 164, 192};
    QTest::newRow("hsl green") << "hsl(120deg 100% 25%)" << Rgb{0, 128, 0};
    QTest::newRow("hsl with opacity") << "hsl(120deg 75% 25% / 60%)" << Rgb{16, 112, 16};
    QTest::newRow("hwb green") << "hwb(120 0% 49.8%)" << Rgb{0, 128, 0};
    // Its green is exactly 23/30 of 255, 195.5, which rounds up.
    QTest::newRow("hwb with opacity") << "hwb(194 0% 0% / .5)" << Rgb{0, 196, 255};
    QTest::newRow("hwb white and black over 100%") << "hwb(0 60% 60%)" << Rgb{128, 128, 128};
    QTest::newRow("lab 1") << "lab(29.2345% 39.3825 20.0664)" << Rgb{125, 35, 41};
    QTest::newRow("lab 2") << "lab(52.2345% 40.1645 59.9971)" << Rgb{198, 93, 6};
    QTest::newRow("lab 3") << "lab(60.2345% -5.3654 58.956)" << Rgb{157, 147, 24};
    QTest::newRow("lab 4") << "lab(62.2345% -34.9638 47.7721)" << Rgb{104, 166, 57};
    QTest::newRow("lab 5") << "lab(67.5345% -8.6911 -41.6019)" << Rgb{98, 172, 239};
    QTest::newRow("lab a and b in percent of 125") << "lab(50% 40% 20%)" << Rgb{199, 76, 80};
    QTest::newRow("lab negative percentages") << "lab(60% -30% 10%)" << Rgb{64, 162, 121};
    QTest::newRow("lch 1") << "lch(29.2345% 44.2 27)" << Rgb{125, 35, 41};
    QTest::newRow("lch 2") << "lch(52.2345% 72.2 56.2)" << Rgb{198, 93, 6};
    QTest::newRow("lch 5") << "lch(67.5345% 42.5 258.2)" << Rgb{98, 172, 239};
    QTest::newRow("oklab 1") << "oklab(40.101% 0.1147 0.0453)" << Rgb{125, 35, 41};
    QTest::newRow("oklab 2") << "oklab(59.686% 0.1009 0.1192)" << Rgb{198, 93, 7};
    QTest::newRow("oklch 1") << "oklch(40.101% 0.12332 21.555)" << Rgb{125, 35, 41};
    QTest::newRow("oklch 5") << "oklch(72.322% 0.12403 247.996)" << Rgb{98, 172, 239};
    QTest::newRow("oklch percent chroma")
        << "oklch(0.72322 31.0075% 247.996deg)" << Rgb{98, 172, 239};
    QTest::newRow("xyz-d50") << "color(xyz-d50 0.2005 0.14089 0.4472)" << Rgb{118, 84, 205};
    QTest::newRow("xyz-d65") << "color(xyz-d65 0.21661 0.14602 0.59452)" << Rgb{118, 84, 205};
    QTest::newRow("xyz is d65") << "color(xyz 0.5 0.5 0.5)" << Rgb{204, 183, 180};
    QTest::newRow("a98-rgb") << "color(a98-rgb 0.44091 0.49971 0.37408)" << Rgb{106, 128, 93};
    QTest::newRow("prophoto-rgb") << "color(prophoto-rgb 0.36589 0.41717 0.31333)"
                                  << Rgb{106, 128, 93};
    QTest::newRow("srgb-linear") << "color(srgb-linear 0.5 0.2 0.1)" << Rgb{188, 124, 89};
    QTest::newRow("display-p3") << "color(display-p3 0.5 0.3 0.2)" << Rgb{136, 73, 45};
    QTest::newRow("rec2020") << "color(rec2020 0.4 0.3 0.2)" << Rgb{108, 63, 34};
    QTest::newRow("srgb percentages") << "color(srgb 10.2% 16.9% 23.5% / 1)" << Rgb{26, 43, 60};
    QTest::newRow("outside: oklch") << "oklch(90% 0.4 30)" << Rgb{255, 204, 193};
    QTest::newRow("outside: display-p3 red") << "color(display-p3 1 0 0)" << Rgb{255, 11, 12};
    QTest::newRow("outside: rec2020 green") << "color(rec2020 0 1 0)" << Rgb{0, 242, 114};
    QTest::newRow("outside: lab") << "lab(50% 150 0)" << Rgb{248, 0, 131};
    QTest::newRow("outside: srgb mapped, not clamped")
        << "color(srgb 1.2 0.5 -0.1)" << Rgb{255, 159, 107};
    QTest::newRow("outside: lch brighter than white") << "lch(100% 50 0)" << Rgb{255, 255, 255};
    QTest::newRow("outside: oklab lightness 1 is white") << "oklab(1 0 -38%)" << Rgb{255, 255, 255};
    QTest::newRow("outside: oklch at black") << "oklch(0% 0.2 100)" << Rgb{0, 0, 0};
    QTest::newRow("outside: lab below black") << "lab(-10 0 0)" << Rgb{0, 0, 0};
    QTest::newRow("outside: rgb clamped") << "rgb(300 -5 128)" << Rgb{255, 0, 128};
}

void NotationParseTest::cssColors() {
    QFETCH(QString, text);
    QFETCH(Rgb, expected);
    const color::ColorReading read = color::ReadColorText(text);
    QVERIFY2(read.color.has_value(), qPrintable(read.refusal));
    QCOMPARE(*read.color, expected);
}

// An exact half rounds up in every notation, as CSS rounds, though the doubles that compute it
// fall a hair short (in hwb(120 30% 50%), 1 - 0.3 - 0.5 is 0.19999999999999998); just below a
// half stays below.
void NotationParseTest::exactHalves_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Rgb>("expected");

    QTest::newRow("rgb: numbers") << "rgb(127.5 0.5 254.5)" << Rgb{128, 1, 255};
    QTest::newRow("rgb: just below a half") << "rgb(127.49 0.4999 254.4)" << Rgb{127, 0, 254};
    QTest::newRow("rgb: percentages") << "rgb(10% 30% 70%)" << Rgb{26, 77, 179};
    QTest::newRow("rgb: 50% and 90%") << "rgb(50%, 90%, 0%)" << Rgb{128, 230, 0};
    QTest::newRow("hsl: saturation times lightness") << "hsl(0 80% 50%)" << Rgb{230, 26, 26};
    QTest::newRow("hsl: light") << "hsl(0, 100%, 95%)" << Rgb{255, 230, 230};
    QTest::newRow("hsl: gray") << "hsl(0 0% 30%)" << Rgb{77, 77, 77};
    QTest::newRow("hsl: a hue between") << "hsl(30 80% 50%)" << Rgb{230, 128, 26};
    QTest::newRow("hwb: the green of the example") << "hwb(120 30% 50%)" << Rgb{77, 128, 77};
    QTest::newRow("hwb: blackness alone") << "hwb(0 0% 90%)" << Rgb{26, 0, 0};
    QTest::newRow("hwb: whiteness and blackness") << "hwb(30 30% 10%)" << Rgb{230, 153, 77};
    QTest::newRow("hwb: gray of whiteness over 100%") << "hwb(0 60% 60%)" << Rgb{128, 128, 128};
    QTest::newRow("hwb: just below a half") << "hwb(120 30% 50.001%)" << Rgb{77, 127, 77};
    QTest::newRow("color(srgb): numbers") << "color(srgb 0.1 0.3 0.7)" << Rgb{26, 77, 179};
    QTest::newRow("color(srgb): percentages") << "color(srgb 90% 50% 10%)" << Rgb{230, 128, 26};
}

void NotationParseTest::exactHalves() {
    cssColors();
}

// What the notice says about a color that was changed to be shown; nothing for one read as
// written.
void NotationParseTest::notes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("note");

    QTest::newRow("opaque hex") << "#1A2B3CFF"
                                << "";
    QTest::newRow("opaque percent") << "rgb(1 2 3 / 100%)"
                                    << "";
    QTest::newRow("opacity above 1") << "rgba(1, 2, 3, 2)"
                                     << "";
    QTest::newRow("half opacity") << "rgb(255 99 71 / 50%)"
                                  << "Opacity 50 % left out: the preview shows opaque colors";
    QTest::newRow("opacity of a hex pair")
        << "#FF634780"
        << "Opacity 50.2 % left out: the preview shows opaque colors";
    QTest::newRow("opacity of one hex digit")
        << "#F008"
        << "Opacity 53.3 % left out: the preview shows opaque colors";
    QTest::newRow("negative opacity is 0")
        << "rgb(1 2 3 / -50%)"
        << "Opacity 0 % left out: the preview shows opaque colors";
    QTest::newRow("opacity none is 0") << "oklch(50% 0.1 30 / none)"
                                       << "Opacity 0 % left out: the preview shows opaque colors";
    QTest::newRow("nearly opaque is not full")
        << "rgb(1, 2, 3, 0.9999)"
        << "Opacity 99.9 % left out: the preview shows opaque colors";
    QTest::newRow("gamut-mapped")
        << "oklch(90% 0.4 30)"
        << "oklch(90% 0.4 30) is outside sRGB: read as the nearest color it can show, #FFCCC1";
    QTest::newRow("clamped")
        << "rgb(300, 0, 0)"
        << "rgb(300, 0, 0) is outside sRGB: read as the nearest color it can show, #FF0000";
    QTest::newRow("lightness limited") << "lab(150 0 0)"
                                       << "lab(150 0 0) is outside sRGB: read as the nearest "
                                          "color it can show, #FFFFFF";
    QTest::newRow("within half a level is no change") << "rgb(255.4 0 0)"
                                                      << "";
    QTest::newRow("0xAARRGGBB with its opacity first")
        << "0x801A2B3C"
        << "Opacity 50.2 % left out: the preview shows opaque colors";
    QTest::newRow("RRGGBBAA without #")
        << "1A2B3C80"
        << "Opacity 50.2 % left out: the preview shows opaque colors";
    QTest::newRow("opacity and gamut")
        << "color(display-p3 1 0 0 / 0.25)"
        << "Opacity 25 % left out: the preview shows opaque colors; color(display-p3 1 0 0 / "
           "0.25) is outside sRGB: read as the nearest color it can show, #FF0B0C";
}

void NotationParseTest::notes() {
    QFETCH(QString, text);
    QFETCH(QString, note);
    const color::ColorReading read = color::ReadColorText(text);
    QVERIFY2(read.color.has_value(), qPrintable(read.refusal));
    QCOMPARE(read.note, note);
    QVERIFY2(read.alpha >= 0 && read.alpha <= 1, qPrintable(QString::number(read.alpha)));
}

void NotationParseTest::accepted() {
    QFETCH(QString, text);
    QFETCH(Rgb, expected);
    const std::optional<Rgb> parsed = ParseColor(text);
    QVERIFY(parsed.has_value());
    QCOMPARE(*parsed, expected);
}

void NotationParseTest::refused_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");

    QTest::newRow("empty") << "" << QStringLiteral("The text is empty");
    QTest::newRow("blanks only") << " \t\r\n" << QStringLiteral("The text is empty");
    QTest::newRow("# alone") << "#"
                             << QStringLiteral("# has 0 hex digits; a color has 3, 4, 6 or 8");
    QTest::newRow("five hex digits")
        << "#12345" << QStringLiteral("#12345 has 5 hex digits; a color has 3, 4, 6 or 8");
    QTest::newRow("not a hex digit")
        << "#12345G" << QStringLiteral("#12345G: G is not a hex digit");
    QTest::newRow("two #") << "##123456" << QStringLiteral("##: # is not a hex digit");
    QTest::newRow("three digits without #") << "ABC" << QStringLiteral("ABC is not a color name");
    QTest::newRow("five digits without #")
        << "12345"
        << QStringLiteral("A plain number is not read as a color; write DEC ( 12345 ) or #393000");
    QTest::newRow("seven digits without #")
        << "1234567"
        << QStringLiteral(
               "A plain number is not read as a color; write DEC ( 1234567 ) or #87D612");
    QTest::newRow("blank inside hex")
        << "#12 3456" << QStringLiteral("#12 has 2 hex digits; a color has 3, 4, 6 or 8");
    QTest::newRow("full-width digits")
        << "#\uFF11\uFF12\uFF13" << QStringLiteral("#１: １ is not a hex digit");
    QTest::newRow("rgb point without digits")
        << "rgb(1., 0, 0)" << QStringLiteral("rgb() has . where a value should be");
    QTest::newRow("rgb two values")
        << "rgb(1, 2)" << QStringLiteral("rgb() needs three values; this has 2");
    QTest::newRow("rgb mixed separators")
        << "rgb(1, 2 3)" << QStringLiteral("rgb() mixes commas and blanks between its values");
    QTest::newRow("rgb double comma")
        << "rgb(1,, 2, 3)" << QStringLiteral("rgb() has an empty value between commas");
    QTest::newRow("rgb trailing comma")
        << "rgb(1, 2, 3,)" << QStringLiteral("rgb() has an empty value between commas");
    QTest::newRow("rgb mixed kinds")
        << "rgb(100%, 0, 0)"
        << QStringLiteral("rgb() with commas takes three numbers or three percentages, not a mix");
    QTest::newRow("rgb blank before %")
        << "rgb(50 %, 0%, 0%)" << QStringLiteral("rgb() has % where a value should be");
    QTest::newRow("rgb unclosed") << "rgb(1, 2, 3"
                                  << QStringLiteral("rgb(1, 2, 3 has no closing parenthesis");
    QTest::newRow("rgb closed twice")
        << "rgb(1, 2, 3))" << QStringLiteral("rgb(1, 2, 3) has more after the color: )");
    QTest::newRow("rgb then a word")
        << "rgb(1, 2, 3) x" << QStringLiteral("rgb(1, 2, 3) has more after the color: x");
    QTest::newRow("rgb without parentheses")
        << "rgb 1 2 3" << QStringLiteral("rgb is not a color name");
    QTest::newRow("rgb empty") << "rgb()" << QStringLiteral("rgb() needs three values; this has 0");
    QTest::newRow("rgb Arabic-Indic digit")
        << "rgb(\u0661, 0, 0)" << QStringLiteral("rgb() has ١ where a value should be");
    QTest::newRow("hsl without %")
        << "hsl(0, 100, 50)"
        << QStringLiteral("hsl() with commas takes percentages for saturation and lightness");
    QTest::newRow("hsl hue with %")
        << "hsl(10%, 0%, 0%)"
        << QStringLiteral(
               "hsl(): 10% is not a hue; write a number or an angle in deg, grad, rad or turn");
    QTest::newRow("hsl two signs")
        << "hsl(--1, 0%, 0%)" << QStringLiteral("hsl() has - where a value should be");
    QTest::newRow("DEC above 24 bits")
        << "DEC ( 16777216 )"
        << QStringLiteral("DEC ( 16777216 ) is above 16777215, the largest color number");
    // 2^64 + 5: digits gathered without a limit would wrap around to 5.
    QTest::newRow("DEC past 64 bits")
        << "DEC ( 18446744073709551621 )"
        << QStringLiteral(
               "DEC ( 18446744073709551621 ) is above 16777215, the largest color number");
    QTest::newRow("DEC negative") << "DEC ( -1 )"
                                  << QStringLiteral(
                                         "DEC ( ) takes one whole number from 0 to 16777215");
    QTest::newRow("DEC fraction") << "DEC ( 1.0 )"
                                  << QStringLiteral(
                                         "DEC ( ) takes one whole number from 0 to 16777215");
    QTest::newRow("DEC empty") << "DEC ( )"
                               << QStringLiteral(
                                      "DEC ( ) takes one whole number from 0 to 16777215");
    QTest::newRow("DEC two numbers")
        << "DEC ( 1 2 )" << QStringLiteral("DEC ( ) takes one whole number from 0 to 16777215");
    QTest::newRow("caption lines disagree")
        << "RGB ( 26, 43, 60 )\r\nDEC ( 0 )"
        << QStringLiteral("The RGB and DEC lines name different colors: #1A2B3C and #000000");
    QTest::newRow("caption lone CR") << "RGB ( 26, 43, 60 )\rDEC ( 3943194 )"
                                     << QStringLiteral("This holds two colors; paste one");
    QTest::newRow("caption lines swapped") << "DEC ( 3943194 )\r\nRGB ( 26, 43, 60 )"
                                           << QStringLiteral("This holds two colors; paste one");
    QTest::newRow("caption blank line between")
        << "RGB ( 26, 43, 60 )\n\nDEC ( 3943194 )"
        << QStringLiteral("This holds two colors; paste one");
    QTest::newRow("caption first line only, then LF and junk")
        << "RGB ( 26, 43, 60 )\nx"
        << QStringLiteral("RGB ( 26, 43, 60 ) has more after the color: x");
    QTest::newRow("two hex colors")
        << "#FFFFFF #000000" << QStringLiteral("This holds two colors; paste one");
    QTest::newRow("two hex colors on two lines")
        << "#FFFFFF\n#000000" << QStringLiteral("This holds two colors; paste one");
    QTest::newRow("two rgb colors")
        << "rgb(0, 0, 0) rgb(0, 0, 0)" << QStringLiteral("This holds two colors; paste one");
    QTest::newRow("two names") << "tomato tomato"
                               << QStringLiteral("This holds two colors; paste one");
    QTest::newRow("transparent has no color")
        << "transparent" << QStringLiteral("transparent has no color to show");
    QTest::newRow("unknown name") << "notacolor" << QStringLiteral("notacolor is not a color name");
    QTest::newRow("name with a digit")
        << "tomato1" << QStringLiteral("tomato1 is not a color name");
    QTest::newRow("name with a hyphen")
        << "light-blue" << QStringLiteral("light-blue is not a color name");
    QTest::newRow("name far too long")
        << QString(64, u'a')
        << QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa… is not a color name");
    QTest::newRow("NUL after a color") << QStringLiteral("#FFFFFF") + QChar(u'\0')
                                       << QStringLiteral("#FFFFFF has more after the color:  ");
    QTest::newRow("bell before a color")
        << "\a#FFFFFF" << QStringLiteral(" #FFFFFF is not a color");
    QTest::newRow("tab inside hex")
        << "#FFF\tFFF" << QStringLiteral("#FFF has more after the color: FFF");
    QTest::newRow("control character inside rgb")
        << "rgb(1,\x01 2, 3)" << QStringLiteral("rgb() has   where a value should be");
    QTest::newRow("hwb with commas") << "hwb(1, 2%, 3%)"
                                     << QStringLiteral("hwb() takes values separated by blanks, "
                                                       "not commas");
    QTest::newRow("none with commas")
        << "rgb(none, 0, 0)" << QStringLiteral("rgb() with commas cannot take none");
    QTest::newRow("commas and a slash")
        << "rgb(1, 2, 3 / 1)" << QStringLiteral("rgb() mixes commas and a slash");
    QTest::newRow("two slashes") << "rgb(1 2 3 / 4 / 5)"
                                 << QStringLiteral("rgb() takes one opacity after a slash");
    QTest::newRow("slash without opacity")
        << "oklch(1 2 3 /)" << QStringLiteral("oklch() takes one opacity after a slash");
    QTest::newRow("five values with commas")
        << "rgba(1, 2, 3, 4, 5)" << QStringLiteral("rgba() needs three values; this has 5");
    QTest::newRow("hue with a unit that is no angle")
        << "lch(50 10 1px)"
        << QStringLiteral("lch(): 1px is not a hue; write a number or an angle in deg, grad, rad "
                          "or turn");
    QTest::newRow("angle where a number belongs")
        << "lab(1 2 3deg)" << QStringLiteral("lab(): 3deg is not a number or a percentage");
    QTest::newRow("opacity with a unit")
        << "rgb(1 2 3 / 5px)"
        << QStringLiteral("rgb(): the opacity 5px is not a number or a percentage");
    QTest::newRow("unknown color space")
        << "color(p3 1 0 0)"
        << QStringLiteral("p3 is not a color space; color() takes srgb, srgb-linear, display-p3, "
                          "a98-rgb, prophoto-rgb, rec2020, xyz, xyz-d50 or xyz-d65");
    QTest::newRow("color space missing")
        << "color(1 0 0)"
        << QStringLiteral("color() needs a color space first: srgb, srgb-linear, display-p3, "
                          "a98-rgb, prophoto-rgb, rec2020, xyz, xyz-d50 or xyz-d65");
    QTest::newRow("unknown function")
        << "rgbb(1, 2, 3)" << QStringLiteral("rgbb() is not a color function");
    QTest::newRow("0x with five digits")
        << "0x12345"
        << QStringLiteral("0x12345 has 5 hex digits; 0x takes 6 (0xRRGGBB) or 8 with the opacity "
                          "first (0xAARRGGBB)");
    QTest::newRow("eight decimal digits stay a number")
        << "20304050"
        << QStringLiteral("A plain number is not read as a color; write DEC ( 16777215 ) or "
                          "#FFFFFF, or #20304050 for red, green, blue and opacity");
    QTest::newRow("a name refused whole") << "grün" << QStringLiteral("grün is not a color name");
    QTest::newRow("a name of other letters")
        << "ГРЮН" << QStringLiteral("ГРЮН is not a color name");
    QTest::newRow("form feed inside")
        << "#FFF\fFFF" << QStringLiteral("#FFF has more after the color: FFF");
    QTest::newRow("0x with a letter")
        << "0x12345G" << QStringLiteral("0x12345G: G is not a hex digit");
    QTest::newRow("a fraction alone")
        << "0.5"
        << QStringLiteral("A plain number is not read as a color; write DEC ( 16777215 ) or "
                          "#FFFFFF");
    QTest::newRow("a long name elided")
        << "rgb(1 2 3" + QString(50, u' ') + "x"
        << QStringLiteral("rgb(1 2 3                               … has no closing "
                          "parenthesis");
    QTest::newRow("megabyte of digits")
        << QString(1 << 20, u'9')
        << QStringLiteral(
               "A plain number is not read as a color; write DEC ( 16777215 ) or #FFFFFF");
    QTest::newRow("megabyte of digits in DEC")
        << QStringLiteral("DEC ( %1 )").arg(QString(1 << 20, u'1'))
        << QStringLiteral("DEC ( 1111111111111111111111111111111111… is above 16777215, the "
                          "largest color number");
}

void NotationParseTest::refused() {
    QFETCH(QString, text);
    QFETCH(QString, reason);
    const color::ColorReading read = color::ReadColorText(text);
    QVERIFY2(!read.color, read.color ? color::toString(*read.color) : "");
    QCOMPARE(read.refusal, reason);
    QCOMPARE(read.note, QString());
}

QTEST_APPLESS_MAIN(NotationParseTest)
#include "notation_parse_test.moc"
