// The loupe: where it stands beside the pointer at the screen's edges, and that it shows the
// device pixels around the pointer, each one whole, the pointer's in the middle.
#include "desktop/loupe_picture.h"
#include "desktop/loupe_placement.h"

#include <QTest>

using namespace desktop;

namespace {

constexpr int kGap = 16;
const QSize kSize(90, 108);

// A source image in which every pixel has its own color.
QImage NumberedImage(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y, qRgb(x * 10, y * 10, 7));
        }
    }
    return image;
}

} // namespace

class LoupeTest : public QObject {
    Q_OBJECT
private slots:
    void placement_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QPoint>("expected");
        const QRect screen(0, 0, 1000, 800);
        const QRect second(1000, 0, 640, 480);
        QTest::newRow("middle: below right") << screen << QPoint(500, 400) << QPoint(517, 417);
        QTest::newRow("top-left corner") << screen << QPoint(0, 0) << QPoint(17, 17);
        QTest::newRow("right edge: to the left")
            << screen << QPoint(999, 400) << QPoint(999 - kGap - 90, 417);
        QTest::newRow("bottom edge: above")
            << screen << QPoint(500, 799) << QPoint(517, 799 - kGap - 108);
        QTest::newRow("bottom-right corner")
            << screen << QPoint(999, 799) << QPoint(999 - kGap - 90, 799 - kGap - 108);
        QTest::newRow("just fits below right")
            << screen << QPoint(1000 - 90 - kGap - 1, 400) << QPoint(1000 - 90, 417);
        QTest::newRow("one pixel short: to the left")
            << screen << QPoint(1000 - 90 - kGap, 400) << QPoint(1000 - 90 - 2 * kGap - 90, 417);
        QTest::newRow("second screen, its left edge")
            << second << QPoint(1000, 200) << QPoint(1017, 217);
        QTest::newRow("second screen, its right edge")
            << second << QPoint(1639, 470) << QPoint(1639 - kGap - 90, 470 - kGap - 108);
    }

    void placement() {
        QFETCH(QRect, screen);
        QFETCH(QPoint, pointer);
        QFETCH(QPoint, expected);
        const QPoint at = LoupePlacement(pointer, kSize, screen, kGap);
        QCOMPARE(at, expected);
        const QRect loupe(at, kSize);
        QVERIFY(screen.contains(loupe));
        // Clear of the pixels it shows, so it never shows itself.
        const int half = kLoupeCells / 2;
        QVERIFY(!loupe.intersects(QRect(pointer - QPoint(half, half), QSize(11, 11))));
    }

    // A screen too small to hold the loupe beside the pointer: the loupe still stays on it.
    void placementOnATinyScreen() {
        const QRect screen(0, 0, 120, 200);
        QVERIFY(screen.contains(QRect(LoupePlacement({60, 100}, kSize, screen, kGap), kSize)));
    }

    void logicalFromDevice_data() {
        QTest::addColumn<QPoint>("device");
        QTest::addColumn<QPoint>("origin");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("scale 1") << QPoint(37, 91) << QPoint(0, 0) << 1.0 << QPoint(37, 91);
        QTest::newRow("scale 2") << QPoint(37, 91) << QPoint(0, 0) << 2.0 << QPoint(18, 45);
        QTest::newRow("scale 1.5") << QPoint(300, 3) << QPoint(0, 0) << 1.5 << QPoint(200, 2);
        QTest::newRow("second screen keeps its origin")
            << QPoint(1400, 100) << QPoint(1000, 0) << 2.0 << QPoint(1200, 50);
    }

    void logicalFromDevice() {
        QFETCH(QPoint, device);
        QFETCH(QPoint, origin);
        QFETCH(qreal, ratio);
        QFETCH(QPoint, expected);
        QCOMPARE(LogicalFromDevice(device, origin, ratio), expected);
    }

    void sampleIsThePixelsAroundThePointer_data() {
        QTest::addColumn<QPoint>("pointer");
        QTest::newRow("inside") << QPoint(110, 210);
        QTest::newRow("near the source's top-left") << QPoint(102, 201);
        QTest::newRow("near the source's bottom-right") << QPoint(119, 219);
    }

    void sampleIsThePixelsAroundThePointer() {
        QFETCH(QPoint, pointer);
        const QPoint origin(100, 200);
        const QImage source = NumberedImage({20, 20});
        const QImage sample = LoupeSample(source, origin, pointer);
        QCOMPARE(sample.size(), QSize(kLoupeCells, kLoupeCells));
        for (int y = 0; y < kLoupeCells; ++y) {
            for (int x = 0; x < kLoupeCells; ++x) {
                const QPoint at = pointer + QPoint(x - 5, y - 5) - origin;
                const QRgb expected = source.valid(at) ? source.pixel(at) : qRgb(0, 0, 0);
                QCOMPARE(QColor(sample.pixel(x, y)), QColor(expected));
            }
        }
    }

    void pictureShowsEachPixelWhole_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("scale 1") << 1.0;
        QTest::newRow("scale 2") << 2.0;
    }

    void pictureShowsEachPixelWhole() {
        QFETCH(qreal, ratio);
        const QImage sample = LoupeSample(NumberedImage({20, 20}), {0, 0}, {9, 9});
        const QImage picture = LoupePicture(sample, ratio);
        QCOMPARE(picture.size(), LoupeSize() * ratio);
        const auto deviceOf = [ratio](int logical) {
            return qRound(logical * ratio);
        };
        for (int y = 0; y < kLoupeCells; ++y) {
            for (int x = 0; x < kLoupeCells; ++x) {
                const int left = kLoupeBorder + x * kLoupeZoom;
                const int top = kLoupeBorder + y * kLoupeZoom;
                const QPoint middle(deviceOf(left + kLoupeZoom / 2),
                                    deviceOf(top + kLoupeZoom / 2));
                QCOMPARE(QColor(picture.pixel(middle)), QColor(sample.pixel(x, y)));
            }
        }
        // The pointer's cell is marked around, never over: every pixel of it shows its color.
        const int centre = kLoupeCells / 2;
        const int left = deviceOf(kLoupeBorder + centre * kLoupeZoom);
        const int top = deviceOf(kLoupeBorder + centre * kLoupeZoom);
        for (int y = top; y < top + deviceOf(kLoupeZoom); ++y) {
            for (int x = left; x < left + deviceOf(kLoupeZoom); ++x) {
                QCOMPARE(QColor(picture.pixel(x, y)), QColor(sample.pixel(centre, centre)));
            }
        }
        // The mark itself: a ring just outside the cell, differing from the cell's neighbours.
        QVERIFY(picture.pixel(left - 1, top + 2) != sample.pixel(centre - 1, centre));
    }
};

QTEST_MAIN(LoupeTest)
#include "loupe_test.moc"
