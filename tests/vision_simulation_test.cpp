// The preview as readers without one kind of cone, or without color vision, see it: each
// transform against values worked out by hand from the published matrices, in linear light.
#include "color/contrast.h"
#include "color/vision_simulation.h"
#include "tests/support/rgb_testing.h"

#include <QTest>

using namespace color;

Q_DECLARE_METATYPE(color::Vision)

class VisionSimulationTest : public QObject {
    Q_OBJECT

private slots:
    void seenWith_data();
    void seenWith();
    void graysStayGray_data();
    void graysStayGray();
    void seenContrastHeading();
};

void VisionSimulationTest::seenWith_data() {
    QTest::addColumn<Vision>("vision");
    QTest::addColumn<Rgb>("color");
    QTest::addColumn<Rgb>("seen");
    // Red (255, 0, 0) is linear (1, 0, 0): the matrix's first column, encoded. Deuteranopia
    // gives (0.367322, 0.280085, -0.011820), held to (0.367322, 0.280085, 0): 163, 144, 0.
    const struct {
        const char* name;
        Vision vision;
        Rgb color;
        Rgb seen;
    } rows[] = {
        {"protanopia, red", Vision::Protanopia, {255, 0, 0}, {109, 95, 0}},
        {"protanopia, green", Vision::Protanopia, {0, 255, 0}, {255, 229, 0}},
        {"protanopia, blue", Vision::Protanopia, {0, 0, 255}, {0, 89, 255}},
        {"protanopia, tomato", Vision::Protanopia, {255, 99, 71}, {142, 129, 67}},
        {"protanopia, green #008000", Vision::Protanopia, {0, 128, 0}, {131, 114, 0}},
        {"deuteranopia, red", Vision::Deuteranopia, {255, 0, 0}, {163, 144, 0}},
        {"deuteranopia, green", Vision::Deuteranopia, {0, 255, 0}, {239, 214, 58}},
        {"deuteranopia, blue", Vision::Deuteranopia, {0, 0, 255}, {0, 61, 251}},
        {"deuteranopia, tomato", Vision::Deuteranopia, {255, 99, 71}, {181, 163, 66}},
        {"deuteranopia, ochre", Vision::Deuteranopia, {200, 150, 50}, {182, 163, 54}},
        {"tritanopia, red", Vision::Tritanopia, {255, 0, 0}, {255, 0, 15}},
        {"tritanopia, green", Vision::Tritanopia, {0, 255, 0}, {0, 247, 217}},
        {"tritanopia, blue", Vision::Tritanopia, {0, 0, 255}, {0, 107, 150}},
        {"tritanopia, navy gray #1A2B3C", Vision::Tritanopia, {26, 43, 60}, {10, 47, 49}},
        {"tritanopia, ochre", Vision::Tritanopia, {200, 150, 50}, {217, 135, 130}},
        // The gray of the relative luminance: red's 0.2126 encodes to 127.10.
        {"achromatopsia, red", Vision::Achromatopsia, {255, 0, 0}, {127, 127, 127}},
        {"achromatopsia, green", Vision::Achromatopsia, {0, 255, 0}, {220, 220, 220}},
        {"achromatopsia, blue", Vision::Achromatopsia, {0, 0, 255}, {76, 76, 76}},
        {"achromatopsia, tomato", Vision::Achromatopsia, {255, 99, 71}, {150, 150, 150}},
        {"typical vision, tomato", Vision::Typical, {255, 99, 71}, {255, 99, 71}},
    };
    for (const auto& row : rows) {
        QTest::newRow(row.name) << row.vision << row.color << row.seen;
    }
}

void VisionSimulationTest::seenWith() {
    QFETCH(Vision, vision);
    QFETCH(Rgb, color);
    QFETCH(Rgb, seen);
    QCOMPARE(SeenWith(vision, color), seen);
}

void VisionSimulationTest::graysStayGray_data() {
    QTest::addColumn<Vision>("vision");
    QTest::newRow("protanopia") << Vision::Protanopia;
    QTest::newRow("deuteranopia") << Vision::Deuteranopia;
    QTest::newRow("tritanopia") << Vision::Tritanopia;
    QTest::newRow("achromatopsia") << Vision::Achromatopsia;
}

// Each matrix row sums to 1, so every gray, black and white included, is seen as itself.
void VisionSimulationTest::graysStayGray() {
    QFETCH(Vision, vision);
    for (int v = 0; v <= kChannelMax; ++v) {
        QCOMPARE(SeenWith(vision, Rgb{v, v, v}), (Rgb{v, v, v}));
    }
}

void VisionSimulationTest::seenContrastHeading() {
    QCOMPARE(ContrastHeading(2.1, VisionName(Vision::Deuteranopia), 4.62),
             QStringLiteral("Contrast 2.10:1 as seen with deuteranopia (typical vision: 4.62:1)"));
    QCOMPARE(ContrastSummary(ShortContrastHeading(6.9951, VisionName(Vision::Achromatopsia), 21),
                             6.9951),
             QStringLiteral("Achromatopsia 6.99:1 (typical 21.00:1) — AA, AAA large"));
    // Never rounded up to a threshold, on either side.
    QCOMPARE(ContrastLines(ContrastHeading(4.4999, VisionName(Vision::Protanopia), 6.9999), 4.4999),
             (QStringList{
                 QStringLiteral("Contrast 4.49:1 as seen with protanopia (typical vision: 6.99:1)"),
                 QStringLiteral("Normal text: fails AA and AAA"),
                 QStringLiteral("Large text: passes AA, fails AAA")}));
}

QTEST_APPLESS_MAIN(VisionSimulationTest)
#include "vision_simulation_test.moc"
