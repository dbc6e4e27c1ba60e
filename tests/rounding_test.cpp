// Rounding doubles to 16- and 32-bit integers, ties to even, failing outside the range.
#include "color/rounding.h"

#include <QTest>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

} // namespace

class RoundingTest : public QObject {
    Q_OBJECT

private slots:
    void round_data();
    void round();
};

void RoundingTest::round_data() {
    QTest::addColumn<int>("width"); // 16 or 32 bits
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("expected");

    int width = 32;
    const auto row = [&width](const char* tag, double x, int expected) {
        QTest::addRow("%d-bit: %s", width, tag) << width << x << true << expected;
    };
    const auto fails = [&width](const char* tag, double x) {
        QTest::addRow("%d-bit: %s", width, tag) << width << x << false << 0;
    };

    row("2.5 ties to even 2", 2.5, 2);
    row("3.5 ties to even 4", 3.5, 4);
    row("-2.5 ties to even -2", -2.5, -2);
    row("0.5 ties to even 0", 0.5, 0);
    row("1.5 ties to even 2", 1.5, 2);
    row("-0.5 ties to even 0", -0.5, 0);
    row("-1.5 ties to even -2", -1.5, -2);
    row("below a half rounds down", 2.4, 2);
    row("above a half rounds up", 2.6, 3);
    row("negative above a half rounds away", -2.6, -3);
    row("largest double below a half", 0.49999999999999994, 0);
    row("negative largest double below a half", -0.49999999999999994, 0);
    row("negative zero", -0.0, 0);
    row("smallest denormal", std::numeric_limits<double>::denorm_min(), 0);
    row("largest value", 2147483647.0, 2147483647);
    row("just below largest plus a half", 2147483647.4, 2147483647);
    fails("largest plus a half rounds out of range", 2147483647.5);
    row("smallest value", -2147483648.0, std::numeric_limits<int>::min());
    row("smallest minus a half ties to even inside", -2147483648.5,
        std::numeric_limits<int>::min());
    fails("just below smallest minus a half", -2147483648.6);
    fails("below range", -2147483649.0);
    fails("far above range", 1e300);
    fails("2^52 minus a half", 4503599627370495.5);
    fails("not a number", kNan);
    fails("infinity", kInf);
    fails("minus infinity", -kInf);

    width = 16;
    row("2.5 ties to even 2", 2.5, 2);
    row("3.5 ties to even 4", 3.5, 4);
    row("-2.5 ties to even -2", -2.5, -2);
    row("largest value", 32767.0, 32767);
    row("just below largest plus a half", 32767.4, 32767);
    fails("largest plus a half rounds out of range", 32767.5);
    fails("just above range", 32768.0);
    row("smallest value", -32768.0, -32768);
    row("smallest minus a half ties to even inside", -32768.5, -32768);
    fails("just below smallest minus a half", -32768.6);
    fails("below range", -32769.0);
    fails("inside 32-bit but not 16-bit", 65536.0);
    fails("not a number", kNan);
    fails("infinity", kInf);
    fails("minus infinity", -kInf);
}

void RoundingTest::round() {
    QFETCH(int, width);
    QFETCH(double, x);
    QFETCH(bool, ok);
    QFETCH(int, expected);

    const std::optional<int> value =
        width == 16 ? std::optional<int>(color::Round16(x)) : std::optional<int>(color::Round32(x));
    QCOMPARE(value.has_value(), ok);
    if (ok) {
        QCOMPARE(*value, expected);
    }
}

QTEST_APPLESS_MAIN(RoundingTest)
#include "rounding_test.moc"
