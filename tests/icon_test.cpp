// The icon theme's pictures: the window's own icon drawn at each size, smooth only at the
// edges of the discs.
#include "form/window_icon.h"

#include <QtTest>

using namespace form;

class IconTest : public QObject {
    Q_OBJECT

private slots:
    void sameColorsAtEverySize_data();
    void sameColorsAtEverySize();
};

void IconTest::sameColorsAtEverySize_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("colorsSeen"); // areas wide enough to have points away from an edge
    // At 16 px a pixel spans two of the window icon's, too wide for the thin overlaps of two.
    QTest::addRow("16 px") << 16 << 5;
    for (const int size : {32, 48, 64, 128, 256}) {
        QTest::addRow("%d px", size) << size << 8;
    }
}

// Away from an edge (the window's 32 x 32 icon has one color all around the pixel) the
// picture at any size has exactly the window icon's color there.
void IconTest::sameColorsAtEverySize() {
    QFETCH(int, size);
    QFETCH(int, colorsSeen);
    const int reach = std::max(1, 32 / size); // in the window icon's pixels
    const QImage window = WindowIconImage().convertToFormat(QImage::Format_RGB32);
    const QImage icon = IconImage(size);
    QCOMPARE(icon.size(), QSize(size, size));
    QSet<QRgb> compared;
    for (int y = reach; y < 32 - reach; ++y) {
        for (int x = reach; x < 32 - reach; ++x) {
            const QRgb c = window.pixel(x, y);
            bool evenAround = true;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    evenAround = evenAround && window.pixel(x + dx, y + dy) == c;
                }
            }
            if (!evenAround) {
                continue;
            }
            const int ix = (2 * x + 1) * size / 64, iy = (2 * y + 1) * size / 64;
            QVERIFY2(icon.pixel(ix, iy) == (c | 0xff000000u),
                     qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
            compared.insert(c);
        }
    }
    // Of the back, three discs, three overlaps of two and the overlap of all three.
    QCOMPARE(compared.size(), colorsSeen);
}

QTEST_GUILESS_MAIN(IconTest)
#include "icon_test.moc"
