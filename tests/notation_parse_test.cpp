// Reading a whole pasted color: every notation accepted with the color it gives, and the texts
// refused whole.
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

    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << " \t\r\n";
    QTest::newRow("# alone") << "#";
    QTest::newRow("five hex digits") << "#12345";
    QTest::newRow("four hex digits") << "#1234";
    QTest::newRow("eight hex digits (alpha)") << "#11223344";
    QTest::newRow("not a hex digit") << "#12345G";
    QTest::newRow("two #") << "##123456";
    QTest::newRow("three digits without #") << "ABC";
    QTest::newRow("five digits without #") << "12345";
    QTest::newRow("seven digits without #") << "1234567";
    QTest::newRow("blank inside hex") << "#12 3456";
    QTest::newRow("full-width digits") << "#\uFF11\uFF12\uFF13";
    QTest::newRow("rgb above 255") << "rgb(256, 0, 0)";
    QTest::newRow("rgb negative") << "rgb(-1, 0, 0)";
    QTest::newRow("rgb plus sign") << "rgb(+1, 0, 0)";
    QTest::newRow("rgb fraction") << "rgb(1.5, 0, 0)";
    QTest::newRow("rgb exponent") << "rgb(1e2, 0, 0)";
    QTest::newRow("rgb point without digits") << "rgb(1., 0, 0)";
    QTest::newRow("rgb two values") << "rgb(1, 2)";
    QTest::newRow("rgb four values") << "rgb(1, 2, 3, 4)";
    QTest::newRow("rgb slash alpha") << "rgb(1 2 3 / 50%)";
    QTest::newRow("rgba") << "rgba(1, 2, 3, 0.5)";
    QTest::newRow("rgba with three values") << "rgba(1, 2, 3)";
    QTest::newRow("rgb mixed separators") << "rgb(1, 2 3)";
    QTest::newRow("rgb double comma") << "rgb(1,, 2, 3)";
    QTest::newRow("rgb trailing comma") << "rgb(1, 2, 3,)";
    QTest::newRow("rgb mixed kinds") << "rgb(100%, 0, 0)";
    QTest::newRow("rgb above 100%") << "rgb(100.1%, 0%, 0%)";
    QTest::newRow("rgb blank before %") << "rgb(50 %, 0%, 0%)";
    QTest::newRow("rgb unclosed") << "rgb(1, 2, 3";
    QTest::newRow("rgb closed twice") << "rgb(1, 2, 3))";
    QTest::newRow("rgb then a word") << "rgb(1, 2, 3) x";
    QTest::newRow("rgb without parentheses") << "rgb 1 2 3";
    QTest::newRow("rgb empty") << "rgb()";
    QTest::newRow("rgb Arabic-Indic digit") << "rgb(\u0661, 0, 0)";
    QTest::newRow("hsl with alpha") << "hsl(0, 100%, 50%, 0.5)";
    QTest::newRow("hsl slash alpha") << "hsl(0 100% 50% / 0.5)";
    QTest::newRow("hsla") << "hsla(0, 100%, 50%)";
    QTest::newRow("hsl without %") << "hsl(0, 100, 50)";
    QTest::newRow("hsl above 100%") << "hsl(0, 101%, 50%)";
    QTest::newRow("hsl negative percent") << "hsl(0, -1%, 50%)";
    QTest::newRow("hsl hue exponent") << "hsl(1e3, 0%, 0%)";
    QTest::newRow("hsl hue with %") << "hsl(10%, 0%, 0%)";
    QTest::newRow("hsl two signs") << "hsl(--1, 0%, 0%)";
    QTest::newRow("hsl other unit") << "hsl(1rad, 0%, 0%)";
    QTest::newRow("DEC above 24 bits") << "DEC ( 16777216 )";
    QTest::newRow("DEC negative") << "DEC ( -1 )";
    QTest::newRow("DEC fraction") << "DEC ( 1.0 )";
    QTest::newRow("DEC empty") << "DEC ( )";
    QTest::newRow("DEC two numbers") << "DEC ( 1 2 )";
    QTest::newRow("caption lines disagree") << "RGB ( 26, 43, 60 )\r\nDEC ( 0 )";
    QTest::newRow("caption lone CR") << "RGB ( 26, 43, 60 )\rDEC ( 3943194 )";
    QTest::newRow("caption lines swapped") << "DEC ( 3943194 )\r\nRGB ( 26, 43, 60 )";
    QTest::newRow("caption blank line between") << "RGB ( 26, 43, 60 )\n\nDEC ( 3943194 )";
    QTest::newRow("caption first line only, then LF and junk") << "RGB ( 26, 43, 60 )\nx";
    QTest::newRow("two hex colors") << "#FFFFFF #000000";
    QTest::newRow("two hex colors on two lines") << "#FFFFFF\n#000000";
    QTest::newRow("two rgb colors") << "rgb(0, 0, 0) rgb(0, 0, 0)";
    QTest::newRow("two names") << "tomato tomato";
    QTest::newRow("transparent has no color") << "transparent";
    QTest::newRow("unknown name") << "notacolor";
    QTest::newRow("name with a digit") << "tomato1";
    QTest::newRow("name with a hyphen") << "light-blue";
    QTest::newRow("name far too long") << QString(64, u'a');
    QTest::newRow("NUL after a color") << QStringLiteral("#FFFFFF") + QChar(u'\0');
    QTest::newRow("bell before a color") << "\a#FFFFFF";
    QTest::newRow("tab inside hex") << "#FFF\tFFF";
    QTest::newRow("control character inside rgb") << "rgb(1,\x01 2, 3)";
    QTest::newRow("megabyte of digits") << QString(1 << 20, u'9');
    QTest::newRow("megabyte of digits in rgb")
        << QStringLiteral("rgb(%1, 0, 0)").arg(QString(1 << 20, u'9'));
    QTest::newRow("megabyte of digits in DEC")
        << QStringLiteral("DEC ( %1 )").arg(QString(1 << 20, u'1'));
    QTest::newRow("megabyte of digits in a percent")
        << QStringLiteral("hsl(0, %1%, 0%)").arg(QString(1 << 20, u'1'));
}

void NotationParseTest::refused() {
    QFETCH(QString, text);
    const std::optional<Rgb> parsed = ParseColor(text);
    QVERIFY2(!parsed, parsed ? color::toString(*parsed) : "");
}

QTEST_APPLESS_MAIN(NotationParseTest)
#include "notation_parse_test.moc"
