// The nearest readable color: the smallest move along the edited color's own lightness scale
// that reaches the target ratio, checked against every color of that scale.
#include "color/contrast.h"
#include "color/hsl.h"
#include "color/readable_color.h"
#include "color/vision_simulation.h"
#include "tests/support/rgb_testing.h"

#include <QTest>
#include <algorithm>
#include <cstdlib>

using namespace color;

Q_DECLARE_METATYPE(color::ReadableOutcome)
Q_DECLARE_METATYPE(color::Vision)

class ReadableColorTest : public QObject {
    Q_OBJECT

private slots:
    void nearest_data();
    void nearest();
    void knownAnswers_data();
    void knownAnswers();
};

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kMidGray{128, 128, 128};
constexpr double kAa = 4.5;
constexpr double kAaa = 7.0;

// The same hue and saturation: the 8-bit colors of the start's HSL hue and saturation at the
// lightnesses k / 510, k = 0..510; the start itself is at k = max + min of its channels.
constexpr int kSteps = 510;

Rgb OnScale(Rgb start, int k) {
    Hsl hsl = HslOf(start);
    hsl.l = k / double(kSteps);
    return RgbOfHsl(hsl);
}

struct NamedColor {
    const char* name;
    Rgb color;
};

int StartStep(Rgb c) {
    return std::max({c.r, c.g, c.b}) + std::min({c.r, c.g, c.b});
}

// The ratio a reader with that vision gets.
double SeenRatio(Vision vision, Rgb a, Rgb b) {
    return ContrastRatio(SeenWith(vision, a), SeenWith(vision, b));
}

// The outcome a search along the whole scale must reach: black and white are the scale's ends.
ReadableOutcome ExpectedOutcome(Vision vision, Rgb edited, Rgb other, double target) {
    if (SeenRatio(vision, edited, other) >= target) {
        return ReadableOutcome::AlreadyPasses;
    }
    return std::max(SeenRatio(vision, kBlack, other), SeenRatio(vision, kWhite, other)) >= target
               ? ReadableOutcome::Changed
               : ReadableOutcome::Unreachable;
}

} // namespace

void ReadableColorTest::nearest_data() {
    QTest::addColumn<Rgb>("edited");
    QTest::addColumn<Rgb>("other");
    QTest::addColumn<double>("target");
    QTest::addColumn<ReadableOutcome>("outcome");
    QTest::addColumn<Vision>("vision");

    const NamedColor starts[] = {
        {"gray #777777", {0x77, 0x77, 0x77}},      {"light gray #CCCCCC", {0xCC, 0xCC, 0xCC}},
        {"dark gray #333333", {0x33, 0x33, 0x33}}, {"red #FF0000", {255, 0, 0}},
        {"orange #E3660E", {0xE3, 0x66, 0x0E}},    {"pale blue #A0C0FF", {0xA0, 0xC0, 0xFF}},
        {"dark green #004000", {0, 0x40, 0}},      {"yellow #FFFF00", {255, 255, 0}}};
    const NamedColor others[] = {
        {"white", kWhite},
        {"black", kBlack},
        {"mid-gray", kMidGray},
        // Reaches AA both darker and lighter, so the nearer direction must win.
        {"mid-tone #767676", {0x76, 0x76, 0x76}}};
    for (const auto& start : starts) {
        for (const auto& other : others) {
            for (const double target : {kAa, kAaa}) {
                QTest::addRow("%s on %s, %s", start.name, other.name, target == kAa ? "AA" : "AAA")
                    << start.color << other.color << target
                    << ExpectedOutcome(Vision::Typical, start.color, other.color, target)
                    << Vision::Typical;
            }
        }
    }
    // Red on green as readers without red or green cones see it: both turn to near browns.
    const NamedColor greens[] = {{"green #008000", {0, 0x80, 0}}, {"green #00FF00", {0, 255, 0}}};
    const std::pair<const char*, Vision> visions[] = {{"protanopia", Vision::Protanopia},
                                                      {"deuteranopia", Vision::Deuteranopia},
                                                      {"tritanopia", Vision::Tritanopia},
                                                      {"achromatopsia", Vision::Achromatopsia}};
    for (const auto& [name, vision] : visions) {
        for (const auto& green : greens) {
            for (const double target : {kAa, kAaa}) {
                const Rgb red{255, 0, 0};
                QTest::addRow("red on %s, %s, %s", green.name, name, target == kAa ? "AA" : "AAA")
                    << red << green.color << target
                    << ExpectedOutcome(vision, red, green.color, target) << vision;
            }
        }
    }
}

void ReadableColorTest::nearest() {
    QFETCH(Rgb, edited);
    QFETCH(Rgb, other);
    QFETCH(double, target);
    QFETCH(ReadableOutcome, outcome);
    QFETCH(Vision, vision);

    const ReadableResult result = NearestReadable(edited, other, target, vision);
    QCOMPARE(result.outcome, outcome);
    if (outcome != ReadableOutcome::Changed) {
        QCOMPARE(result.color, edited);
        return;
    }
    QVERIFY(SeenRatio(vision, result.color, other) >= target);
    // The result lies on the scale, and every color of the scale nearer to the start fails.
    const int start = StartStep(edited);
    int distance = -1;
    for (int k = 0; k <= kSteps; ++k) {
        if (OnScale(edited, k) == result.color &&
            (distance < 0 || std::abs(k - start) < distance)) {
            distance = std::abs(k - start);
        }
    }
    QVERIFY2(distance > 0, "the result is not of the start's hue and saturation");
    for (int k = std::max(0, start - distance + 1); k <= std::min(kSteps, start + distance - 1);
         ++k) {
        const Rgb nearer = OnScale(edited, k);
        if (SeenRatio(vision, nearer, other) >= target) {
            QFAIL(toString(nearer));
        }
    }
}

void ReadableColorTest::knownAnswers_data() {
    QTest::addColumn<Rgb>("edited");
    QTest::addColumn<Rgb>("other");
    QTest::addColumn<double>("target");
    QTest::addColumn<Rgb>("expected");

    QTest::newRow("#777777 on white darkens to #767676")
        << Rgb{0x77, 0x77, 0x77} << kWhite << kAa << Rgb{0x76, 0x76, 0x76};
    QTest::newRow("red on white darkens, staying pure red")
        << Rgb{255, 0, 0} << kWhite << kAa << Rgb{238, 0, 0};
    QTest::newRow("gray on mid-gray can only darken")
        << Rgb{0x90, 0x90, 0x90} << kMidGray << kAa << Rgb{23, 23, 23};
    QTest::newRow("a background darker than the text lightens towards white")
        << Rgb{0x66, 0x66, 0x66} << Rgb{0x20, 0x20, 0x20} << kAa << Rgb{135, 135, 135};
    // The ends of the scale: only white itself (7.005:1) or black itself (7.011:1) reaches,
    // the step before each falls short.
    QTest::newRow("red on #595959 at AAA reaches white, the scale's last step")
        << Rgb{255, 0, 0} << Rgb{0x59, 0x59, 0x59} << kAaa << kWhite;
    QTest::newRow("gray on #959595 at AAA reaches black, the scale's first step")
        << Rgb{0x77, 0x77, 0x77} << Rgb{0x95, 0x95, 0x95} << kAaa << kBlack;
}

void ReadableColorTest::knownAnswers() {
    QFETCH(Rgb, edited);
    QFETCH(Rgb, other);
    QFETCH(double, target);
    QFETCH(Rgb, expected);
    const ReadableResult result = NearestReadable(edited, other, target);
    QCOMPARE(result.outcome, ReadableOutcome::Changed);
    QCOMPARE(result.color, expected);
}

QTEST_APPLESS_MAIN(ReadableColorTest)
#include "readable_color_test.moc"
