// The loupe: where it stands beside the pointer at the screen's edges and that it stands
// nowhere on a screen too small, that it shows the device pixels around the pointer, each one
// whole on a grid, the pointer's in the middle, pixels off the screen hatched, and the mean of the
// square a pick takes.
#include "desktop/loupe_picture.h"
#include "desktop/loupe_placement.h"

#include <QSet>
#include <QTest>

using namespace desktop;

namespace {

constexpr int kGap = 16;
constexpr int kReach = kLoupeCells / 2;
const QSize kSize(90, 108);

// The pixels the loupe shows, which it must never cover.
QRect Shown(QPoint pointer) {
    return {pointer - QPoint(kReach, kReach), QSize(kLoupeCells, kLoupeCells)};
}

// Device pixels white where x + y is even, black elsewhere.
QImage Checkerboard(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y, (x + y) % 2 == 0 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
    }
    return image;
}

// The colors inside a rectangle of an image.
QSet<QRgb> ColorsIn(const QImage& image, QRect r) {
    QSet<QRgb> colors;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            colors.insert(image.pixel(x, y));
        }
    }
    return colors;
}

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
        // Too narrow for the loupe beside the pointer: below it, on the roomier side.
        const QRect narrow(0, 0, 150, 800);
        QTest::newRow("narrow screen, more room left")
            << narrow << QPoint(80, 400) << QPoint(0, 417);
        QTest::newRow("narrow screen, more room right")
            << narrow << QPoint(70, 400) << QPoint(150 - 90, 417);
    }

    void placement() {
        QFETCH(QRect, screen);
        QFETCH(QPoint, pointer);
        QFETCH(QPoint, expected);
        const auto at = LoupePlacement(pointer, kSize, screen, kGap, kReach);
        QVERIFY(at.has_value());
        QCOMPARE(*at, expected);
        const QRect loupe(*at, kSize);
        QVERIFY(screen.contains(loupe));
        // Clear of the pixels it shows, so it never shows itself.
        QVERIFY(!loupe.intersects(Shown(pointer)));
    }

    // Wherever the pointer is, the loupe stands on the screen and clear of what it shows, or
    // not at all; on a screen with room for it, always.
    void placementOnSmallScreens_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<bool>("always");
        QTest::addColumn<bool>("atTheMiddle");
        QTest::newRow("120 x 200: nowhere") << QRect(0, 0, 120, 200) << false << false;
        QTest::newRow("213 x 250") << QRect(0, 0, 213, 250) << false << true;
        QTest::newRow("narrow and tall: above or below") << QRect(0, 0, 100, 300) << true << true;
        QTest::newRow("wide and low: beside") << QRect(50, 20, 300, 110) << true << true;
        QTest::newRow("smaller than the loupe") << QRect(0, 0, 80, 400) << false << false;
        QTest::newRow("1000 x 800") << QRect(0, 0, 1000, 800) << true << true;
    }

    void placementOnSmallScreens() {
        QFETCH(QRect, screen);
        QFETCH(bool, always);
        QFETCH(bool, atTheMiddle);
        for (int y = screen.top(); y <= screen.bottom(); y += 3) {
            for (int x = screen.left(); x <= screen.right(); x += 3) {
                const auto at = LoupePlacement({x, y}, kSize, screen, kGap, kReach);
                if (!at) {
                    QVERIFY2(!always, qPrintable(QStringLiteral("none at %1,%2").arg(x).arg(y)));
                    continue;
                }
                const QRect loupe(*at, kSize);
                QVERIFY(screen.contains(loupe));
                QVERIFY2(!loupe.intersects(Shown({x, y})),
                         qPrintable(QStringLiteral("over the pixels at %1,%2").arg(x).arg(y)));
            }
        }
        QCOMPARE(LoupePlacement(screen.center(), kSize, screen, kGap, kReach).has_value(),
                 atTheMiddle);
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
        QTest::newRow("left of and above the origin, rounded down")
            << QPoint(995, -3) << QPoint(1000, 0) << 2.0 << QPoint(997, -2);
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
                const QPoint at = pointer + QPoint(x - kReach, y - kReach) - origin;
                // Off the source: no color at all.
                const QRgb expected = source.valid(at) ? source.pixel(at) : qRgba(0, 0, 0, 0);
                QCOMPARE(QColor::fromRgba(sample.pixel(x, y)), QColor::fromRgba(expected));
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
        const QImage picture = LoupePicture(sample, 1, ratio);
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
        const int centre = kReach;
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

    // The box is the picture's own width: across the middle of the grid, no strip of the
    // loupe's ground beside the cells wider than its border, at either scale. The hint names
    // every key, wrapped between keys to lines that fit, in a font of at least 11 pixels.
    void noStripBesideThePicture_data() { pictureShowsEachPixelWhole_data(); }

    void noStripBesideThePicture() {
        QFETCH(qreal, ratio);
        QImage white(40, 40, QImage::Format_RGB32);
        white.fill(Qt::white);
        const QImage picture = LoupePicture(LoupeSample(white, {0, 0}, {20, 20}), 1, ratio);
        const int y = qRound((kLoupeBorder + kLoupeZoom / 2) * ratio);
        int ground = 0;
        for (int x = picture.width() - 1; x >= 0 && QColor(picture.pixel(x, y)) != Qt::white; --x) {
            ++ground;
        }
        QVERIFY2(ground <= qCeil(kLoupeBorder * ratio), qPrintable(QString::number(ground)));
        QCOMPARE(LoupeHint(), u"Arrows move · 1/3/5 average · Enter picks · Esc cancels"_qs);
        QCOMPARE(LoupeHintLines().join(u" · "_qs), LoupeHint());
        const QFontMetrics metrics(LoupeFont());
        for (const QString& line : LoupeHintLines()) {
            QVERIFY2(metrics.horizontalAdvance(line) <= LoupeSize().width() - 2 * kLoupeTextPadding,
                     qPrintable(line));
        }
        QVERIFY(QFontInfo(LoupeFont()).pixelSize() >= 11);
    }

    // A thin grid between the device pixels: on a white sample, the line between two cells is
    // darker than the cells and no wider than a device pixel.
    void gridBetweenPixels_data() { pictureShowsEachPixelWhole_data(); }

    void gridBetweenPixels() {
        QFETCH(qreal, ratio);
        QImage white(40, 40, QImage::Format_RGB32);
        white.fill(Qt::white);
        const QImage picture = LoupePicture(LoupeSample(white, {0, 0}, {20, 20}), 1, ratio);
        const int y = qRound((kLoupeBorder + 2 * kLoupeZoom + kLoupeZoom / 2) * ratio);
        const int line = qRound((kLoupeBorder + 2 * kLoupeZoom) * ratio);
        QVERIFY(qRed(picture.pixel(line, y)) < 255);
        QCOMPARE(QColor(picture.pixel(line + 1, y)), QColor(Qt::white));
        QCOMPARE(QColor(picture.pixel(line - 1, y)), QColor(Qt::white));
    }

    // Pixels off the screen are hatched, never drawn as a color of their own.
    void offScreenPixelsAreHatched() {
        const QImage sample = LoupeSample(NumberedImage({20, 20}), {0, 0}, {0, 0});
        const QImage picture = LoupePicture(sample, 1, 1.0);
        const auto inside = [](int cellX, int cellY) {
            return QRect(kLoupeBorder + cellX * kLoupeZoom + 1,
                         kLoupeBorder + cellY * kLoupeZoom + 1, kLoupeZoom - 1, kLoupeZoom - 1);
        };
        for (const QPoint off : {QPoint(0, 0), QPoint(6, 10), QPoint(10, 3)}) {
            QVERIFY(qAlpha(sample.pixel(off)) == 0);
            QVERIFY2(ColorsIn(picture, inside(off.x(), off.y())).size() >= 2,
                     "an off-screen cell in one flat color");
        }
        // A real pixel beside them stays one flat color.
        QCOMPARE(ColorsIn(picture, inside(10, 10)), QSet<QRgb>{sample.pixel(10, 10)});
    }

    // The mean a pick takes, of 1, 3 or 5 device pixels across, on a checkerboard whose middle
    // pixel is white; pixels off the screen take no part.
    void averageOfTheSquare_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QString>("text");
        QTest::newRow("one pixel") << 1 << QPoint(10, 10) << QStringLiteral("#FFFFFF");
        // 5 white and 4 black: 1275 / 9 = 141.7.
        QTest::newRow("3 x 3") << 3 << QPoint(10, 10) << QStringLiteral("#8E8E8E");
        // 13 white and 12 black: 3315 / 25 = 132.6.
        QTest::newRow("5 x 5") << 5 << QPoint(10, 10) << QStringLiteral("#858585");
        // In the corner only 2 x 2 of the 3 x 3 lie on the screen: 2 white, 2 black, 127.5.
        QTest::newRow("3 x 3 in the screen's corner")
            << 3 << QPoint(0, 0) << QStringLiteral("#808080");
        QTest::newRow("a black middle pixel") << 5 << QPoint(11, 10) << QStringLiteral("#7A7A7A");
    }

    void averageOfTheSquare() {
        QFETCH(int, size);
        QFETCH(QPoint, pointer);
        QFETCH(QString, text);
        const QImage sample = LoupeSample(Checkerboard({20, 20}), {0, 0}, pointer);
        QCOMPARE(LoupeColorText(sample, size), text);
    }

    // The loupe outlines the square a pick takes the mean of.
    void outlinesTheAveragedSquare_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<qreal>("ratio");
        for (const int size : {1, 3, 5}) {
            for (const qreal ratio : {1.0, 2.0}) {
                QTest::addRow("%d x %d, scale %g", size, size, ratio) << size << ratio;
            }
        }
    }

    void outlinesTheAveragedSquare() {
        QFETCH(int, size);
        QFETCH(qreal, ratio);
        QImage gray(40, 40, QImage::Format_RGB32);
        gray.fill(QColor(90, 140, 60));
        const QImage picture = LoupePicture(LoupeSample(gray, {0, 0}, {20, 20}), size, ratio);
        const QRect square = CentreSquare(size);
        const int left = kLoupeBorder + square.left() * kLoupeZoom;
        const int middleY = qRound((kLoupeBorder + kReach * kLoupeZoom + kLoupeZoom / 2) * ratio);
        const auto at = [&](int logicalX) {
            return QColor(picture.pixel(qRound(logicalX * ratio), middleY));
        };
        // A light ring just outside the square, a dark one outside that, the cells beyond
        // untouched.
        QCOMPARE(at(left - 1), QColor(Qt::white));
        QCOMPARE(at(left - 2), QColor(Qt::black));
        QCOMPARE(at(left - 4), QColor(90, 140, 60));
        if (size > 1) {
            // Inside the square, the cell left of the pointer's is no ring.
            QCOMPARE(at(left + kLoupeZoom / 2), QColor(90, 140, 60));
        }
    }
};

QTEST_MAIN(LoupeTest)
#include "loupe_test.moc"
