// Reading an X server's ZPixmap image data: 16-bit 565, 24-bit and 32-bit pixels, in both byte
// orders, with the padding that ends each row, each channel scaled to 0..255 with rounding.
#include "desktop/x11_screen.h"

#include <QList>
#include <QtTest>

using desktop::DecodeZPixmap;
using desktop::PixelLayout;

class X11ScreenTest : public QObject {
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
    void refuse_data();
    void refuse();
};

namespace {

constexpr PixelLayout k565{16, 32, true, 0xF800, 0x07E0, 0x001F};
constexpr PixelLayout k888{24, 32, true, 0xFF0000, 0xFF00, 0xFF};

PixelLayout WithOrder(PixelLayout layout, bool lsbFirst) {
    layout.lsbFirst = lsbFirst;
    return layout;
}

PixelLayout With(PixelLayout layout, int bitsPerPixel, int scanlinePad) {
    layout.bitsPerPixel = bitsPerPixel;
    layout.scanlinePad = scanlinePad;
    return layout;
}

} // namespace

// Images of 3 x 2 pixels; the row padding is filled with 0xEE, which must not be read.
void X11ScreenTest::decode_data() {
    QTest::addColumn<PixelLayout>("layout");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QList<QRgb>>("pixels");

    // Red 31, green 63 and blue 31 are 255; red 3, green 11, blue 3 (0x1963) are 24.68, 44.52
    // and 24.68 of 255, rounded to 25, 45 and 25.
    const QList<QRgb> in565{qRgb(255, 0, 0), qRgb(25, 45, 25), qRgb(255, 255, 255),
                            qRgb(0, 0, 0),   qRgb(0, 0, 255),  qRgb(0, 255, 0)};
    QTest::newRow("16-bit 565, least significant byte first, rows padded to 32 bits")
        << k565
        << QByteArray::fromHex("00f86319ffffeeee"
                               "00001f00e007eeee")
        << in565;
    QTest::newRow("16-bit 565, most significant byte first, rows padded to 32 bits")
        << WithOrder(k565, false)
        << QByteArray::fromHex("f8001963ffffeeee"
                               "0000001f07e0eeee")
        << in565;

    const QList<QRgb> in888{qRgb(0x1A, 0x2B, 0x3C), qRgb(255, 0, 0),     qRgb(0, 0, 0x80),
                            qRgb(1, 2, 3),          qRgb(255, 255, 255), qRgb(0, 0x80, 0)};
    QTest::newRow("24-bit, least significant byte first, rows padded to 32 bits")
        << k888
        << QByteArray::fromHex("3c2b1a0000ff800000eeeeee"
                               "030201ffffff008000eeeeee")
        << in888;
    QTest::newRow("24-bit, most significant byte first, rows padded to 32 bits")
        << WithOrder(k888, false)
        << QByteArray::fromHex("1a2b3cff0000000080eeeeee"
                               "010203ffffff008000eeeeee")
        << in888;
    // The fourth byte of a 32-bit pixel (0xAB) is outside every mask.
    QTest::newRow("32-bit, least significant byte first, rows padded to 64 bits")
        << With(k888, 32, 64)
        << QByteArray::fromHex("3c2b1aab0000ffab800000abeeeeeeee"
                               "030201abffffffab008000abeeeeeeee")
        << in888;
    QTest::newRow("32-bit, most significant byte first, rows padded to 64 bits")
        << WithOrder(With(k888, 32, 64), false)
        << QByteArray::fromHex("ab1a2b3cabff0000ab000080eeeeeeee"
                               "ab010203abffffffab008000eeeeeeee")
        << in888;
}

void X11ScreenTest::decode() {
    QFETCH(PixelLayout, layout);
    QFETCH(QByteArray, data);
    QFETCH(QList<QRgb>, pixels);
    const auto image = DecodeZPixmap(reinterpret_cast<const std::uint8_t*>(data.constData()),
                                     static_cast<std::size_t>(data.size()), QSize(3, 2), layout);
    QVERIFY(image);
    QCOMPARE(image->size(), QSize(3, 2));
    QList<QRgb> read;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            read << image->pixel(x, y);
        }
    }
    QCOMPARE(read, pixels);
}

void X11ScreenTest::refuse_data() {
    QTest::addColumn<PixelLayout>("layout");
    QTest::addColumn<int>("length");
    // 3 x 2 pixels of 16 bits, rows padded to 32 bits: 16 bytes.
    QTest::newRow("one byte short of the last row's padding") << k565 << 15;
    QTest::newRow("8 bits a pixel") << With(k565, 8, 32) << 16;
    QTest::newRow("a mask wider than 16 bits")
        << PixelLayout{32, 32, true, 0xFFFFFF00, 0xFF, 0xFF} << 24;
}

void X11ScreenTest::refuse() {
    QFETCH(PixelLayout, layout);
    QFETCH(int, length);
    const QByteArray data(length, '\0');
    QVERIFY(!DecodeZPixmap(reinterpret_cast<const std::uint8_t*>(data.constData()),
                           static_cast<std::size_t>(data.size()), QSize(3, 2), layout));
}

QTEST_APPLESS_MAIN(X11ScreenTest)
#include "x11_screen_test.moc"
