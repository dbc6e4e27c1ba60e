// The texts shown for a color: hex pairs per channel, the decimal color number and the
// two-line summary caption.
#include "color/color_value.h"
#include "color/dec_value.h"
#include "color/hex_pair.h"
#include "color/integer_text.h"
#include "color/summary_caption.h"

#include <QTest>
#include <array>

using color::ColorValue;
using color::DecimalText;
using color::DecValue;
using color::HexPair;
using color::SummaryCaption;

class ColorTextTest : public QObject {
    Q_OBJECT

private slots:
    void hexPair_data();
    void hexPair();
    void decValue_data();
    void decValue();
    void summaryCaption_data();
    void summaryCaption();
    void decValueOfEveryColor();
};

void ColorTextTest::hexPair_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty text gives nothing") << ""
                                              << "";
    QTest::newRow("zero is padded") << "0"
                                    << "00";
    QTest::newRow("one digit is padded") << "7"
                                         << "07";
    QTest::newRow("15 is padded") << "15"
                                  << "0F";
    QTest::newRow("16 has two digits") << "16"
                                       << "10";
    QTest::newRow("255") << "255"
                         << "FF";
    QTest::newRow("256 has three digits") << "256"
                                          << "100";
    QTest::newRow("leading zero is read") << "0255"
                                          << "FF";
    QTest::newRow("blanks around") << " 9 "
                                   << "09";
    QTest::newRow("largest 32-bit value") << "2147483647"
                                          << "7FFFFFFF";
    QTest::newRow("above 32-bit range gives nothing") << "4294967296"
                                                      << "";
    QTest::newRow("sign gives nothing") << "-1"
                                        << "";
    QTest::newRow("letters give nothing") << "abc"
                                          << "";
}

void ColorTextTest::hexPair() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(HexPair(text), expected);
}

void ColorTextTest::decValue_data() {
    QTest::addColumn<QString>("blue");
    QTest::addColumn<QString>("green");
    QTest::addColumn<QString>("red");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("expected");

    const auto row = [](const char* tag, const QString& b, const QString& g, const QString& r,
                        const QString& expected) {
        QTest::newRow(tag) << b << g << r << true << expected;
    };
    const auto fails = [](const char* tag, const QString& b, const QString& g, const QString& r) {
        QTest::newRow(tag) << b << g << r << false << QString();
    };

    row("black", "00", "00", "00", "0");
    row("white", "FF", "FF", "FF", "16777215");
    row("blue is most significant", "01", "00", "00", "65536");
    row("red is least significant", "00", "00", "FF", "255");
    row("empty red", "00", "FF", "", "255");
    row("empty blue", "", "00", "FF", "255");
    row("three-digit red", "00", "00", "12C", "300");
    row("lowercase digits", "ff", "", "", "255");
    row("96 bits are exact", "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", "79228162514264337593543950335");
    row("largest 64-bit value", "FFFFFFFF", "FFFFFFFF", "", "18446744073709551615");
    row("2^64 needs the wide path", "1", "00000000", "00000000", "18446744073709551616");
    row("32 digits fill 128 bits", QString(32, 'F'), "", "",
        "340282366920938463463374607431768211455");
    row("32 digits with leading zeros", QString(31, '0') + "1", "", "", "1");
    fails("all empty", "", "", "");
    fails("33 digits", QString(11, '0'), QString(11, '0'), QString(11, '1'));
    fails("one very long part", QString(1000, '0'), "", "");
    fails("non-hex letter", "0G", "00", "00");
    fails("blank inside", "00", "0 ", "00");
    fails("sign", "-1", "00", "00");
}

void ColorTextTest::decValue() {
    QFETCH(QString, blue);
    QFETCH(QString, green);
    QFETCH(QString, red);
    QFETCH(bool, ok);
    QFETCH(QString, expected);

    const std::optional<QString> value = DecValue(blue, green, red);
    QCOMPARE(value.has_value(), ok);
    if (ok) {
        QCOMPARE(*value, expected);
    }
}

void ColorTextTest::summaryCaption_data() {
    QTest::addColumn<QString>("red");
    QTest::addColumn<QString>("green");
    QTest::addColumn<QString>("blue");
    QTest::addColumn<QString>("dec");
    QTest::addColumn<QString>("expected");

    QTest::newRow("black") << "0"
                           << "0"
                           << "0"
                           << "0"
                           << "RGB ( 0, 0, 0 )\r\nDEC ( 0 )";
    QTest::newRow("white") << "255"
                           << "255"
                           << "255"
                           << "16777215"
                           << "RGB ( 255, 255, 255 )\r\nDEC ( 16777215 )";
    QTest::newRow("texts are kept as typed") << " 07"
                                             << "abc"
                                             << ""
                                             << "x"
                                             << "RGB (  07, abc,  )\r\nDEC ( x )";
}

void ColorTextTest::summaryCaption() {
    QFETCH(QString, red);
    QFETCH(QString, green);
    QFETCH(QString, blue);
    QFETCH(QString, dec);
    QFETCH(QString, expected);
    QCOMPARE(SummaryCaption(red, green, blue, dec), expected);
}

void ColorTextTest::decValueOfEveryColor() {
    std::array<QString, color::kChannelMax + 1> pairs;
    for (int v = 0; v <= color::kChannelMax; ++v) {
        pairs[v] = HexPair(DecimalText(v));
    }
    for (int b = 0; b <= color::kChannelMax; ++b) {
        for (int g = 0; g <= color::kChannelMax; ++g) {
            for (int r = 0; r <= color::kChannelMax; ++r) {
                const std::optional<QString> dec = DecValue(pairs[b], pairs[g], pairs[r]);
                if (!dec || *dec != DecimalText(ColorValue(r, g, b))) {
                    QFAIL(qPrintable(QString("DecValue wrong for red %1, green %2, blue %3")
                                         .arg(r)
                                         .arg(g)
                                         .arg(b)));
                }
            }
        }
    }
}

QTEST_APPLESS_MAIN(ColorTextTest)
#include "color_text_test.moc"
