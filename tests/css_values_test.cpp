// CSS as people copy it, beyond plain values: math functions wherever a color function takes a
// number, percentage, hue or opacity, comments as blanks, color-mix() and relative colors; each
// with the color it gives, and the texts refused with their reasons. The mixes were checked
// against colorjs.io's mix(); the differential test compares many more.
#include "color/notation_parse.h"
#include "tests/support/rgb_testing.h"

#include <QTest>

using color::Rgb;

class CssValuesTest : public QObject {
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void sameAs_data();
    void sameAs();
    void notes_data();
    void notes();
    void refused_data();
    void refused();
};

void CssValuesTest::read_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Rgb>("expected");

    // Math: infinities and NaN as CSS resolves them.
    QTest::newRow("calc(infinity) clamped") << "rgb(calc(infinity), 0, 0)" << Rgb{255, 0, 0};
    QTest::newRow("calc(-infinity) clamped") << "rgb(calc(-infinity) 9 9)" << Rgb{0, 9, 9};
    QTest::newRow("1 / 0 is infinity") << "rgb(calc(1 / 0) 0 0)" << Rgb{255, 0, 0};
    QTest::newRow("NaN channel is 0") << "rgb(calc(NaN) 10 20)" << Rgb{0, 10, 20};
    QTest::newRow("infinite hue is 0") << "hsl(calc(infinity) 100% 50%)" << Rgb{255, 0, 0};
    QTest::newRow("NaN hue is 0") << "hsl(calc(0 / 0) 100% 50%)" << Rgb{255, 0, 0};
    // A percentage keeps the channel's own range.
    QTest::newRow("rgb calc 50%") << "rgb(calc(50%) 0 0)" << Rgb{128, 0, 0};
    QTest::newRow("percentages times numbers") << "rgb(calc(25% * 2) 0 0)" << Rgb{128, 0, 0};
    QTest::newRow("lab calc percentages")
        << "lab(calc(50%) calc(40%) calc(20%))" << Rgb{199, 76, 80};
    QTest::newRow("oklch calc percentages") << "oklch(calc(50%) calc(50%) 30)" << Rgb{186, 13, 1};
    QTest::newRow("precedence") << "rgb(calc(100 + 2 * 50) 0 0)" << Rgb{200, 0, 0};
    QTest::newRow("parentheses") << "rgb(calc((100 + 2) * 2) calc(10 - 4 - 3) 0)" << Rgb{204, 3, 0};
    QTest::newRow("angles") << "hsl(calc(90deg + 30deg) 100% 50%)" << Rgb{0, 255, 0};
    QTest::newRow("turn divided") << "hsl(calc(1turn / 3) 100% 50%)" << Rgb{0, 255, 0};
    QTest::newRow("min max clamp")
        << "rgb(min(300, 20) max(5, 10, 15) clamp(0, 400, 255))" << Rgb{20, 15, 255};
    QTest::newRow("clamp with none")
        << "rgb(clamp(none, 100, 50) clamp(30, 10, none) 0)" << Rgb{50, 30, 0};
    QTest::newRow("round") << "rgb(round(12.5) round(down, 12.5, 5) round(up, 12.5, 5))"
                           << Rgb{13, 10, 15};
    QTest::newRow("round to-zero")
        << "rgb(round(to-zero, 17, 5) round(nearest, 17, 5) 0)" << Rgb{15, 15, 0};
    QTest::newRow("mod and rem") << "rgb(mod(-10, 30) calc(rem(-10, 30) * -1) 0)" << Rgb{20, 10, 0};
    QTest::newRow("abs and sign") << "rgb(abs(-100) calc(sign(-5) * -50) sign(0))"
                                  << Rgb{100, 50, 0};
    QTest::newRow("trigonometry")
        << "rgb(calc(sin(90deg) * 255) calc(cos(pi) * -100) calc(tan(45deg) * 10))"
        << Rgb{255, 100, 10};
    QTest::newRow("inverse trigonometry is an angle")
        << "hsl(calc(asin(1)) 100% 50%)" << Rgb{128, 255, 0};
    QTest::newRow("atan2") << "hsl(atan2(1, 1) 100% 50%)" << Rgb{255, 191, 0};
    QTest::newRow("exponential") << "rgb(pow(2, 7) sqrt(100) calc(exp(0) * 10 + log(100, 10)))"
                                 << Rgb{128, 10, 12};
    QTest::newRow("hypot") << "rgb(hypot(30, 40) hypot(-7) 0)" << Rgb{50, 7, 0};
    QTest::newRow("constants") << "rgb(calc(e * 10) calc(pi * 10) 0)" << Rgb{27, 31, 0};
    QTest::newRow("any case") << "RGB(CALC(PI * 10) Min(1, 2) 0)" << Rgb{31, 1, 0};
    QTest::newRow("commas and calc") << "rgba(calc(10), 20, 30, calc(1))" << Rgb{10, 20, 30};
    QTest::newRow("nested math") << "rgb(calc(min(100, max(20, 40)) + clamp(1, 2, 3)) 0 0)"
                                 << Rgb{42, 0, 0};
    // Comments are blanks, and only between tokens.
    QTest::newRow("comment before a name") << "/**/red" << Rgb{255, 0, 0};
    QTest::newRow("comment after a hex") << "#f00 /* brand red */" << Rgb{255, 0, 0};
    QTest::newRow("comment between values") << "rgb(255/**/0 0)" << Rgb{255, 0, 0};
    QTest::newRow("comments everywhere inside")
        << "/* a */ rgb(/* r */ 255 ,/* g */ 0, 0 /* end */) /* b */" << Rgb{255, 0, 0};
    QTest::newRow("comment holding a star and slashes")
        << "rgb(0 /* * / ** */ 0 255)" << Rgb{0, 0, 255};
    // color-mix(): percentages normalised, hues interpolated.
    QTest::newRow("mix half and half") << "color-mix(in srgb, red, blue)" << Rgb{128, 0, 128};
    QTest::newRow("mix first share") << "color-mix(in srgb, red 25%, blue)" << Rgb{64, 0, 191};
    QTest::newRow("mix second share") << "color-mix(in srgb, red, 25% blue)" << Rgb{191, 0, 64};
    QTest::newRow("mix shares above 100% scaled")
        << "color-mix(in srgb, red 60%, blue 60%)" << Rgb{128, 0, 128};
    QTest::newRow("mix shares in calc")
        << "color-mix(in srgb, red calc(50% / 2), blue)" << Rgb{64, 0, 191};
    QTest::newRow("hsl shorter") << "color-mix(in hsl, red, blue)" << Rgb{255, 0, 255};
    QTest::newRow("hsl longer") << "color-mix(in hsl longer hue, red, blue)" << Rgb{0, 255, 0};
    QTest::newRow("hsl longer the other way")
        << "color-mix(in hsl longer hue, red, lime)" << Rgb{0, 0, 255};
    QTest::newRow("hsl increasing past 360")
        << "color-mix(in hsl increasing hue, blue, red)" << Rgb{255, 0, 255};
    QTest::newRow("hsl increasing")
        << "color-mix(in hsl increasing hue, red, blue)" << Rgb{0, 255, 0};
    QTest::newRow("hsl decreasing")
        << "color-mix(in hsl decreasing hue, red, blue)" << Rgb{255, 0, 255};
    QTest::newRow("gray's hue takes the other's")
        << "color-mix(in hsl, white, blue)" << Rgb{159, 159, 223};
    QTest::newRow("none takes the other's")
        << "color-mix(in srgb, rgb(none 0 0), rgb(200 100 0))" << Rgb{200, 50, 0};
    QTest::newRow("premultiplied with transparent")
        << "color-mix(in srgb, red, transparent)" << Rgb{255, 0, 0};
    QTest::newRow("lch") << "color-mix(in lch, red, blue)" << Rgb{205, 0, 126};
    QTest::newRow("oklch longer") << "color-mix(in oklch longer hue, red, blue)" << Rgb{0, 138, 14};
    QTest::newRow("lab 30%") << "color-mix(in lab, red 30%, blue)" << Rgb{156, 0, 183};
    QTest::newRow("oklab") << "color-mix(in oklab, #336699, gold)" << Rgb{152, 161, 126};
    QTest::newRow("srgb-linear") << "color-mix(in srgb-linear, red, blue)" << Rgb{188, 0, 188};
    QTest::newRow("xyz-d50") << "color-mix(in xyz-d50, red, lime)" << Rgb{188, 188, 0};
    QTest::newRow("display-p3") << "color-mix(in display-p3, red, lime)" << Rgb{180, 150, 26};
    QTest::newRow("hwb") << "color-mix(in hwb, red, lime)" << Rgb{255, 255, 0};
    QTest::newRow("mix of mixes")
        << "color-mix(in srgb, color-mix(in srgb, red, blue), color-mix(in srgb, lime, blue))"
        << Rgb{64, 64, 128};
    // Relative colors.
    QTest::newRow("rgb from, channels swapped")
        << "rgb(from #336699 b g r)" << Rgb{0x99, 0x66, 0x33};
    QTest::newRow("rgb from with math")
        << "rgb(from red calc(r / 2) g b / alpha)" << Rgb{128, 0, 0};
    QTest::newRow("hsl from, hue turned")
        << "hsl(from #336699 calc(h + 180) s l)" << Rgb{0x99, 0x66, 0x33};
    QTest::newRow("hsl from a gray has hue 0")
        << "hsl(from white h 100% calc(l / 2))" << Rgb{255, 0, 0};
    QTest::newRow("hwb from") << "hwb(from #336699 h b w)" << Rgb{0x66, 0x99, 0xCC};
    QTest::newRow("from a mix") << "rgb(from color-mix(in srgb, red, blue) r 0 b)"
                                << Rgb{128, 0, 128};
}

void CssValuesTest::read() {
    QFETCH(QString, text);
    QFETCH(Rgb, expected);
    const color::ColorReading read = color::ReadColorText(text);
    QVERIFY2(read.color.has_value(), qPrintable(read.refusal));
    QCOMPARE(*read.color, expected);
}

// Texts that name the same color as another written plainly.
void CssValuesTest::sameAs_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");

    QTest::newRow("lab from, axes swapped") << "lab(from lab(50 20 30) l b a)"
                                            << "lab(50 30 20)";
    QTest::newRow("lch from, hue turned") << "lch(from lch(60 30 40) l c calc(h + 120))"
                                          << "lch(60 30 160)";
    QTest::newRow("oklab from") << "oklab(from oklab(0.6 0.1 -0.05) l calc(a * -1) b)"
                                << "oklab(0.6 -0.1 -0.05)";
    QTest::newRow("oklch from") << "oklch(from oklch(0.7 0.1 200) l c h)"
                                << "oklch(0.7 0.1 200)";
    QTest::newRow("oklch from another space") << "oklch(from lab(40 30 -20) l c h)"
                                              << "lab(40 30 -20)";
    QTest::newRow("color from xyz") << "color(from color(xyz 0.2 0.3 0.4) xyz x y z)"
                                    << "color(xyz 0.2 0.3 0.4)";
    QTest::newRow("color from into display-p3")
        << "color(from color(display-p3 0.3 0.6 0.2) display-p3 r g calc(b * 2))"
        << "color(display-p3 0.3 0.6 0.4)";
    QTest::newRow("lab math with percentages") << "lab(calc(25% * 2) 10 calc(10% + 10%))"
                                               << "lab(50 10 25)";
    QTest::newRow("hue in calc, rad") << "oklch(0.6 0.1 calc(pi * 1rad))"
                                      << "oklch(0.6 0.1 180)";
}

void CssValuesTest::sameAs() {
    QFETCH(QString, text);
    QFETCH(QString, plain);
    const color::ColorReading read = color::ReadColorText(text);
    QVERIFY2(read.color.has_value(), qPrintable(read.refusal));
    QCOMPARE(*read.color, *color::ParseColor(plain));
}

void CssValuesTest::notes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("note");

    const auto opacity = [](const char* percent) {
        return QStringLiteral("Opacity %1 % left out: the preview shows opaque colors")
            .arg(QLatin1StringView(percent));
    };
    QTest::newRow("opacity in calc") << "rgb(0 0 0 / calc(50%))" << opacity("50");
    QTest::newRow("opacity of the origin")
        << "rgb(from rgb(10 20 30 / 40%) r g b)" << opacity("40");
    QTest::newRow("opacity keyword")
        << "rgb(from #0000 r g b / calc(alpha + 0.25))" << opacity("25");
    QTest::newRow("shares below 100% are opacity")
        << "color-mix(in srgb, red 20%, blue 60%)" << opacity("80");
    QTest::newRow("mixed with transparent")
        << "color-mix(in oklab, red, transparent 75%)" << opacity("25");
    QTest::newRow("no note for full shares")
        << "color-mix(in srgb, red 50%, blue 50%)" << QString();
}

void CssValuesTest::notes() {
    QFETCH(QString, text);
    QFETCH(QString, note);
    const color::ColorReading read = color::ReadColorText(text);
    QVERIFY2(read.color.has_value(), qPrintable(read.refusal));
    QCOMPARE(read.note, note);
}

void CssValuesTest::refused_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");

    const QString deep =
        QStringLiteral("The text nests functions or parentheses more than 32 deep");
    QTest::newRow("percentage plus number")
        << "rgb(calc(50% + 10) 0 0)"
        << "rgb(): calc() adds a percentage with a number: in a color a percentage is of the "
           "channel's range";
    QTest::newRow("font unit") << "rgb(calc(2em) 0 0)"
                               << "rgb(): calc(): 2em needs a page to measure em against (its "
                                  "font, viewport or container); a color takes numbers, "
                                  "percentages and angles";
    QTest::newRow("container unit") << "lab(50 calc(10cqw) 0)"
                                    << "lab(): calc(): 10cqw needs a page to measure cqw "
                                       "against (its font, viewport or container); a color takes "
                                       "numbers, percentages and angles";
    QTest::newRow("length") << "rgb(calc(10px) 0 0)"
                            << "rgb(): calc(): 10px is a length; a color takes numbers, "
                               "percentages and angles";
    QTest::newRow("percentage for a hue")
        << "hsl(calc(50%) 100% 50%)"
        << "hsl(): calc(50%) is not a hue; write a number or an angle in deg, grad, rad or turn";
    QTest::newRow("angle for a channel") << "rgb(calc(10deg) 0 0)"
                                         << "rgb(): calc(10deg) is not a number or a percentage";
    QTest::newRow("sign without blanks") << "rgb(calc(1 +2) 0 0)"
                                         << "rgb(): calc() has +2 where a comma or ) should be";
    QTest::newRow("minus without blank after") << "rgb(calc(1 -(2)) 0 0)"
                                               << "rgb(): calc() needs blanks on both sides of -";
    QTest::newRow("percentage times percentage")
        << "rgb(calc(10% * 10%) 0 0)"
        << "rgb(): calc() multiplies a percentage by a percentage at *; one of them must be a "
           "number";
    QTest::newRow("divided by a percentage") << "rgb(calc(10 / 10%) 0 0)"
                                             << "rgb(): calc() divides by a percentage; it can "
                                                "divide by numbers only";
    QTest::newRow("unknown word in calc") << "rgb(calc(r) 0 0)"
                                          << "rgb(): calc(): r is no number, constant (e, pi, "
                                             "infinity, NaN) or channel";
    QTest::newRow("not a math function") << "rgb(var(--x) 0 0)"
                                         << "rgb() has var( where a value should be";
    QTest::newRow("math without its parenthesis") << "rgb(calc(10 0 0)"
                                                  << "rgb(): calc() has 0 where a comma or ) "
                                                     "should be";
    QTest::newRow("clamp needs three") << "rgb(clamp(1, 2) 0 0)"
                                       << "rgb(): clamp() takes 3 value(s) between commas";
    QTest::newRow("trigonometry of a percentage")
        << "rgb(calc(sin(10%) * 9) 0 0)"
        << "rgb(): sin() takes a number or an angle, not a percentage";
    QTest::newRow("calc nested too deep")
        << "rgb(" + QString(40, u'(').prepend(QStringLiteral("calc")) + "1" + QString(40, u')') +
               " 0 0)"
        << "rgb(): " + deep;
    QTest::newRow("comment inside a number") << "rgb(2/**/55 0 0)"
                                             << "rgb() needs three values; this has 4";
    QTest::newRow("comment inside a hex color") << "#f0/**/0"
                                                << "#f0 has 2 hex digits; a color has 3, 4, 6 or 8";
    QTest::newRow("comment without end") << "red /* brand"
                                         << "red /* brand has a comment with no end (*/)";
    QTest::newRow("comment without end inside") << "rgb(1 2 3 /* x"
                                                << "rgb(1 2 3 /* x has a comment with no end (*/)";
    QTest::newRow("comment between name and parenthesis") << "rgb/**/(1 2 3)"
                                                          << "rgb is not a color name";
    QTest::newRow("two colors around a comment") << "red/**/blue"
                                                 << "This holds two colors; paste one";
    QTest::newRow("mix without in") << "color-mix(srgb, red, blue)"
                                    << "color-mix() starts with in and a color space "
                                       "(color-mix(in oklab, red, blue 40%))";
    QTest::newRow("mix in no space") << "color-mix(in cmyk, red, blue)"
                                     << "color-mix() cannot mix in cmyk; it mixes in srgb, "
                                        "srgb-linear, display-p3, a98-rgb, prophoto-rgb, rec2020, "
                                        "lab, oklab, xyz, xyz-d50, xyz-d65, hsl, hwb, lch or oklch";
    QTest::newRow("hue method in a rectangular space")
        << "color-mix(in srgb longer hue, red, blue)"
        << "color-mix() takes longer hue only in hsl, hwb, lch or oklch";
    QTest::newRow("mix shares of nothing") << "color-mix(in srgb, red 0%, blue 0%)"
                                           << "color-mix() needs percentages that add up to "
                                              "more than 0%";
    QTest::newRow("mix share above 100%") << "color-mix(in srgb, red 150%, blue)"
                                          << "color-mix() takes percentages from 0% to 100%";
    QTest::newRow("mix share negative") << "color-mix(in srgb, red, blue -1%)"
                                        << "color-mix() takes percentages from 0% to 100%";
    QTest::newRow("two shares for one color") << "color-mix(in srgb, 10% red 20%, blue)"
                                              << "color-mix() takes one percentage for each "
                                                 "color";
    QTest::newRow("three colors") << "color-mix(in srgb, red, blue, lime)"
                                  << "color-mix() has , where ) should be";
    QTest::newRow("mix with currentcolor")
        << "color-mix(in srgb, currentcolor, blue)"
        << "currentcolor needs a page: it is the color of the text around it";
    QTest::newRow("mix of an unknown name") << "color-mix(in srgb, bleu, red)"
                                            << "bleu is not a color name";
    QTest::newRow("mixes nested too deep")
        << QString("color-mix(in srgb, red, ").repeated(40) + "red" + QString(40, u')') << deep;
    QTest::newRow("relative with commas") << "rgb(from red r, g, b)"
                                          << "rgb() with from takes values separated by blanks, "
                                             "not commas";
    QTest::newRow("relative, two values") << "rgb(from red r g)"
                                          << "rgb() needs three values; this has 2";
    QTest::newRow("relative from no color") << "rgb(from nocolor r g b)"
                                            << "rgb() from: nocolor is not a color name";
    QTest::newRow("channel keyword without from") << "rgb(r g b)"
                                                  << "rgb(): r is not a number or a percentage";
    QTest::newRow("keyword of another space") << "lab(from red l a h)"
                                              << "lab(): h is not a number or a percentage";
}

void CssValuesTest::refused() {
    QFETCH(QString, text);
    QFETCH(QString, reason);
    const color::ColorReading read = color::ReadColorText(text);
    QVERIFY2(!read.color, read.color ? color::toString(*read.color) : "");
    QCOMPARE(read.refusal, reason);
}

QTEST_APPLESS_MAIN(CssValuesTest)
#include "css_values_test.moc"
