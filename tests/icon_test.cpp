// The icon theme's pictures: the window's own icon drawn at each size, smooth only at the
// edges of the discs, on a transparent ground, with the colors of added light where the discs
// overlap.
#include "form/window_icon.h"

#include <QtTest>

using namespace form;

class IconTest : public QObject {
    Q_OBJECT

private slots:
    void sameColorsAtEverySize_data();
    void sameColorsAtEverySize();
    void transparentCorners_data();
    void transparentCorners();
    void addedLight_data();
    void addedLight();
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
    const QImage window = WindowIconImage().convertToFormat(QImage::Format_ARGB32);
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
            QVERIFY2(icon.pixel(ix, iy) == c, qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
            compared.insert(c);
        }
    }
    // Of the transparent ground, three discs, three overlaps of two and the one of all three.
    QCOMPARE(compared.size(), colorsSeen);
}

namespace {

void AddSizes() {
    QTest::addColumn<int>("size");
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        QTest::addRow("%d px", size) << size;
    }
}

// The window's own icon, or the icon theme's picture at size.
QImage Picture(int size) {
    return size == 0 ? WindowIconImage().convertToFormat(QImage::Format_ARGB32) : IconImage(size);
}

} // namespace

void IconTest::transparentCorners_data() {
    AddSizes();
    QTest::addRow("the window's icon") << 0;
}

// A square an eighth of the side at each corner lets the panel show through.
void IconTest::transparentCorners() {
    QFETCH(int, size);
    const QImage icon = Picture(size);
    const int n = icon.width(), corner = std::max(1, n / 8);
    for (const QPoint from : {QPoint(0, 0), QPoint(n - corner, 0), QPoint(0, n - corner),
                              QPoint(n - corner, n - corner)}) {
        for (int y = from.y(); y < from.y() + corner; ++y) {
            for (int x = from.x(); x < from.x() + corner; ++x) {
                QVERIFY2(qAlpha(icon.pixel(x, y)) == 0,
                         qPrintable(QStringLiteral("%1,%2 is not transparent").arg(x).arg(y)));
            }
        }
    }
}

void IconTest::addedLight_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QPointF>("at"); // in sixty-fourths of the side
    QTest::addColumn<QColor>("color");
    const struct {
        const char* where;
        QPointF at;
        QColor color;
    } places[] = {
        {"red alone", {12, 20}, Qt::red},
        {"green alone", {52, 20}, Qt::green},
        {"blue alone", {32, 52}, Qt::blue},
        {"red and green: yellow", {32, 13}, Qt::yellow},
        {"green and blue: cyan", {44, 36}, Qt::cyan},
        {"red and blue: magenta", {20, 36}, Qt::magenta},
        {"all three: white", {32, 30}, Qt::white},
    };
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        for (const auto& p : places) {
            QTest::addRow("%d px, %s", size, p.where) << size << p.at << p.color;
        }
    }
    for (const auto& p : places) {
        QTest::addRow("the window's icon, %s", p.where) << 0 << p.at << p.color;
    }
}

// Where the discs overlap, their channels add up as light does.
void IconTest::addedLight() {
    QFETCH(int, size);
    QFETCH(QPointF, at);
    QFETCH(QColor, color);
    const QImage icon = Picture(size);
    const QPoint pixel = (at * icon.width() / 64).toPoint();
    QCOMPARE(icon.pixelColor(pixel), color);
}

QTEST_GUILESS_MAIN(IconTest)
#include "icon_test.moc"
