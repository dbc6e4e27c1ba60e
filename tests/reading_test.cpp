// Reading numbers from field text: the leading value of any text and the strict value of
// a text of digits.
#include "color/integer_text.h"
#include "color/leading_value.h"
#include "color/strict_value.h"

#include <QTest>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

using color::DecimalText;
using color::HexText;
using color::LeadingValue;
using color::StrictValue;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr qsizetype kMillion = 1'000'000;

QString Repeated(QChar c, qsizetype count) {
    return QString(count, c);
}

} // namespace

class ReadingTest : public QObject {
    Q_OBJECT

private slots:
    void leadingValue_data();
    void leadingValue();
    void strictValue_data();
    void strictValue();
    void strictValueReadsDecimalText();
    void leadingValueReadsHexText();
    void leadingValueReadsDoubleText();
};

void ReadingTest::leadingValue_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("expected");

    const auto row = [](const char* tag, const QString& text, double expected) {
        QTest::newRow(tag) << text << true << expected;
    };
    const auto fails = [](const char* tag, const QString& text) {
        QTest::newRow(tag) << text << false << 0.0;
    };

    row("empty text is zero", "", 0);
    row("letters are zero", "abc", 0);
    row("blanks are removed before reading", "24 and 57", 24);
    row("blank between sign and digits", "- 5", -5);
    row("minus sign", "-5", -5);
    row("plus sign", "+5", 5);
    row("sign alone is zero", "-", 0);
    row("second sign stops the number", "--5", 0);
    row("leading zeros", "000123", 123);
    row("tab and line feed are removed", "\t1\n2", 12);
    row("carriage return stops the number", "1\r5", 1);
    row("carriage return in front gives zero", "\r5", 0);
    row("fullwidth digit is not a digit", QString(QChar(0xFF11)), 0);
    row("arabic-indic digit stops the number", QString("1") + QChar(0x0661), 1);

    row("point with fraction", "1.25", 1.25);
    row("point without integer part", ".5", 0.5);
    row("point without fraction", "5.", 5);
    row("negative point without integer part", "-.5", -0.5);
    row("point alone is zero", ".", 0);
    row("second point stops the number", "1.2.3", 1.2);
    row("decimal fraction rounds correctly", "0.1", 0.1);

    row("exponent", "1e3", 1000);
    row("uppercase exponent", "1E3", 1000);
    row("exponent written with D", "2D3", 2000);
    row("negative exponent with d", "2d-3", 0.002);
    row("exponent with plus sign", "1e+2", 100);
    row("exponent with blanks inside", "1 e 3", 1000);
    row("exponent mark without digits", "1e", 1);
    row("exponent sign without digits", "1e+", 1);
    row("letter after exponent mark", "1ex5", 1);
    row("exponent needs a mantissa", ".e5", 0);
    row("exponent of a fraction", "1.5e1", 15);

    row("above double range is infinity", "1e400", kInf);
    row("negative above range is minus infinity", "-1e400", -kInf);
    row("below double range is zero", "1e-400", 0);
    row("huge exponent saturates", "1e99999999999999999999999999", kInf);
    row("huge negative exponent saturates", "1e-99999999999999999999999999", 0);
    row("zero with huge exponent", "0e99999999999", 0);
    row("1D308 is in range", "1D308", 1e308);
    row("largest double", "1.7976931348623157e308", std::numeric_limits<double>::max());
    row("past the last halfway point is infinity", "1.7976931348623159e308", kInf);
    row("smallest denormal", "4.9406564584124654e-324", std::numeric_limits<double>::denorm_min());
    row("just above half the smallest denormal", "2.4703282292062328e-324",
        std::numeric_limits<double>::denorm_min());
    row("just below half the smallest denormal", "2.4703282292062327e-324", 0);
    row("tie rounds to even", "9007199254740993", 9007199254740992.0);
    row("long tail of zeros keeps the tie", "9007199254740993." + Repeated('0', 1000),
        9007199254740992.0);
    row("far nonzero digit breaks the tie", "9007199254740993." + Repeated('0', 1000) + "1",
        9007199254740994.0);
    row("million digits overflow", "1" + Repeated('0', kMillion), kInf);
    row("million nines overflow", Repeated('9', kMillion), kInf);
    row("million integer zeros scaled back", "1" + Repeated('0', kMillion) + "e-1000000", 1);
    row("million fraction zeros scaled back", "0." + Repeated('0', kMillion) + "1e1000001", 1);
    row("million leading zeros", Repeated('0', kMillion) + "42", 42);

    row("hex mark alone is zero", "&H", 0);
    row("hex stops at a non-hex letter", "&H1G", 1);
    row("lowercase hex digits", "&Hff", 255);
    row("lowercase hex mark", "&hff", 255);
    row("blanks inside hex", "&H 1 0", 16);
    row("blank inside hex mark", "& H1", 1);
    row("four hex digits are 16-bit: all ones", "&HFFFF", -1);
    row("four hex digits are 16-bit: largest", "&H7FFF", 32767);
    row("four hex digits are 16-bit: smallest", "&H8000", -32768);
    row("five hex digits are 32-bit", "&H10000", 65536);
    row("five hex digits with leading zero", "&H0FFFF", 65535);
    row("eight hex digits are 32-bit: all ones", "&HFFFFFFFF", -1);
    row("eight hex digits are 32-bit: largest", "&H7FFFFFFF", 2147483647);
    row("eight hex digits are 32-bit: smallest", "&H80000000", -2147483648.0);
    row("eight hex digits with leading zeros", "&H00000001", 1);
    fails("nine hex digits fail", "&H100000000");
    fails("nine significant hex digits fail after leading zeros", "&H0100000000");
    row("nine hex digits read as 32-bit when the first is a zero", "&H0FFFFFFFF", -1);
    row("a million leading zeros before one hex digit", "&H" + Repeated('0', kMillion) + "7", 7);
    fails("million hex digits fail", "&H" + Repeated('F', kMillion));
    row("ampersand without H is zero", "&5", 0);
    row("fullwidth digit is not hex", "&H" + QString(QChar(0xFF11)), 0);
}

void ReadingTest::leadingValue() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, expected);

    const std::optional<double> value = LeadingValue(text);
    QCOMPARE(value.has_value(), ok);
    if (ok) {
        // Exact comparison: QCOMPARE on doubles would forgive a wrong last bit.
        QVERIFY2(*value == expected, qPrintable(QString::number(*value, 'g', 17)));
    }
}

void ReadingTest::strictValue_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("expected");

    const auto row = [](const char* tag, const QString& text, int expected) {
        QTest::newRow(tag) << text << true << expected;
    };
    const auto fails = [](const char* tag, const QString& text) {
        QTest::newRow(tag) << text << false << 0;
    };

    fails("empty text", "");
    fails("blanks only", "   ");
    row("leading zero", "0255", 255);
    row("zeros only", "000", 0);
    row("zero", "0", 0);
    row("blanks around", " 12 ", 12);
    fails("blank inside", "1 2");
    fails("plus sign", "+5");
    fails("minus sign", "-5");
    fails("decimal point", "1.0");
    fails("tab in front", "\t1");
    fails("tab after", "1\t");
    fails("line feed after", "1\n");
    fails("carriage return in front", "\r1");
    fails("letter after digits", "12a");
    fails("fullwidth digit", QString(QChar(0xFF11)));
    row("largest 32-bit value", "2147483647", 2147483647);
    fails("just above 32-bit range", "2147483648");
    fails("2^32", "4294967296");
    fails("eleven digits", "99999999999");
    row("largest value behind many zeros", "0000000000002147483647", 2147483647);
    row("million leading zeros", Repeated('0', kMillion) + "7", 7);
    fails("million digits", "1" + Repeated('0', kMillion));
}

void ReadingTest::strictValue() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, expected);

    const std::optional<std::int32_t> value = StrictValue(text);
    QCOMPARE(value.has_value(), ok);
    if (ok) {
        QCOMPARE(*value, expected);
    }
}

void ReadingTest::strictValueReadsDecimalText() {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    std::vector<std::int32_t> samples = {0,   1,         9,          10,       255,
                                         256, 999999999, 1000000000, kMax - 1, kMax};
    std::mt19937 random(20240601);
    std::uniform_int_distribution<std::int32_t> anyValue(0, kMax);
    for (int i = 0; i < 200000; ++i) {
        samples.push_back(anyValue(random));
    }
    for (const std::int32_t n : samples) {
        const std::optional<std::int32_t> value = StrictValue(DecimalText(n));
        if (value != n) {
            QFAIL(qPrintable("StrictValue does not read back " + DecimalText(n)));
        }
    }
}

void ReadingTest::leadingValueReadsHexText() {
    for (std::int32_t n = 0; n <= 255; ++n) {
        const std::optional<double> value = LeadingValue(QString("&H" + HexText(n)));
        if (value != static_cast<double>(n)) {
            QFAIL(qPrintable("LeadingValue does not read back &H" + HexText(n)));
        }
    }
}

void ReadingTest::leadingValueReadsDoubleText() {
    // Seventeen significant digits identify a double, so correct rounding reads it back.
    std::mt19937_64 random(7);
    for (int i = 0; i < 200000; ++i) {
        const double x = std::bit_cast<double>(random());
        if (!std::isfinite(x)) {
            continue;
        }
        const QString text = QString::number(x, 'g', 17);
        const std::optional<double> value = LeadingValue(text);
        if (!value || std::bit_cast<std::uint64_t>(*value) != std::bit_cast<std::uint64_t>(x)) {
            QFAIL(qPrintable("LeadingValue does not read back " + text));
        }
    }
}

QTEST_APPLESS_MAIN(ReadingTest)
#include "reading_test.moc"
