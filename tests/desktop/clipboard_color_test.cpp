// A paste's color read from the clipboard's data: the color data only as exactly 8 bytes (four
// 16-bit channels) or as a color a Qt program put there, else the text.
#include "color/notation_parse.h"
#include "desktop/clipboard_color.h"

#include <QMimeData>
#include <QtEndian>
#include <QtTest>

namespace {

QByteArray Channels(quint16 r, quint16 g, quint16 b, quint16 a) {
    QByteArray bytes(8, '\0');
    for (const auto& [i, v] : {std::pair{0, r}, {1, g}, {2, b}, {3, a}}) {
        qToUnaligned(v, bytes.data() + 2 * i);
    }
    return bytes;
}

} // namespace

class ClipboardColorTest : public QObject {
    Q_OBJECT

private slots:
    void readColor_data();
    void readColor();
    void colorOfAQtProgram();
    void readFormat_data();
    void readFormat();
};

void ClipboardColorTest::readColor_data() {
    QTest::addColumn<QByteArray>("colorData");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("read"); // invalid: refused
    const QString noColor = QStringLiteral("no color");
    QTest::newRow("8 bytes, before the text") << Channels(0x1a1a, 0x2b2b, 0x3c3c, 0xffff)
                                              << QStringLiteral("tomato") << QColor(26, 43, 60);
    QTest::newRow("8 bytes, rounded to 8 bits, alpha left out")
        << Channels(0x8000, 0x7f7f, 0xffff, 0) << QString() << QColor(128, 127, 255);
    QTest::newRow("0 bytes: the text")
        << QByteArray("") << QStringLiteral("tomato") << QColor(255, 99, 71);
    QTest::newRow("2 bytes: the text")
        << QByteArray("\xff\xff", 2) << QStringLiteral("#102030") << QColor(16, 32, 48);
    QTest::newRow("7 bytes, a color's name: the text")
        << QByteArray("#00ff00") << QStringLiteral("#102030") << QColor(16, 32, 48);
    QTest::newRow("9 bytes, a color's name, no text")
        << QByteArray("#ff00ff00") << QString() << QColor();
    QTest::newRow("transparent, no text") << QByteArray("transparent") << QString() << QColor();
    QTest::newRow("a 16-bit color's name, no text")
        << QByteArray("#ffff00000000") << QString() << QColor();
    QTest::newRow("red, text blue")
        << QByteArray("red") << QStringLiteral(" blue\n") << QColor(0, 0, 255);
    QTest::newRow("red, text no color") << QByteArray("red") << noColor << QColor();
}

void ClipboardColorTest::readColor() {
    QFETCH(QByteArray, colorData);
    QFETCH(QString, text);
    QFETCH(QColor, read);
    QMimeData data;
    data.setData(QStringLiteral("application/x-color"), colorData);
    if (!text.isNull()) {
        data.setText(text);
    }
    const desktop::ClipboardColor got = desktop::ReadColor(&data);
    if (!read.isValid()) {
        QVERIFY2(!got.color, qPrintable(QColor(got.color->r, got.color->g, got.color->b).name()));
        // Without text, the data is no text at all; a text that is no color, the parser's
        // reason for it.
        QCOMPARE(got.refusal, text.isNull() ? QStringLiteral("The clipboard holds no text")
                                            : color::ReadColorText(text).refusal);
        return;
    }
    QVERIFY2(got.color, qPrintable(got.refusal));
    QCOMPARE(QColor(got.color->r, got.color->g, got.color->b), read);
    QCOMPARE(got.refusal, QString());
}

// The program's own copy, or any Qt program's, holds the color itself.
void ClipboardColorTest::colorOfAQtProgram() {
    QMimeData data;
    data.setColorData(QColor(1, 2, 3));
    data.setText(QStringLiteral("tomato"));
    const desktop::ClipboardColor got = desktop::ReadColor(&data);
    QVERIFY(got.color);
    QCOMPARE(QColor(got.color->r, got.color->g, got.color->b), QColor(1, 2, 3));
}

// The bytes of one format another program sent, its text decoded as that format says: the
// no-break space around the color is a blank in either encoding, and a wrong decoding reads
// as no color.
void ClipboardColorTest::readFormat_data() {
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QColor>("read"); // invalid: refused
    const QColor color(16, 32, 48);
    QTest::newRow("Latin-1") << desktop::kLatin1TextFormat.toByteArray()
                             << QByteArray("\xA0#102030\xA0") << color;
    QTest::newRow("UTF-8") << desktop::kTextFormats[0].toByteArray()
                           << QByteArray("\xC2\xA0#102030\xC2\xA0") << color;
    QTest::newRow("UTF-8 by its MIME name")
        << desktop::kTextFormats[1].toByteArray() << QByteArray("\xC2\xA0#102030") << color;
    QTest::newRow("NULs after the text")
        << desktop::kTextFormats[0].toByteArray() << QByteArray("#102030\0\0", 9) << color;
    QTest::newRow("text/plain, read as UTF-8")
        << QByteArray("text/plain") << QByteArray("\xC2\xA0#102030") << color;
    QTest::newRow("UTF-8 bytes sent as Latin-1")
        << desktop::kLatin1TextFormat.toByteArray() << QByteArray("\xC2\xA0#102030") << QColor();
    QTest::newRow("color data") << desktop::kColorFormat.toByteArray()
                                << Channels(0x1010, 0x2020, 0x3030, 0xffff) << color;
}

void ClipboardColorTest::readFormat() {
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, bytes);
    QFETCH(QColor, read);
    const desktop::ClipboardColor got = desktop::ReadColor(format, bytes);
    if (!read.isValid()) {
        QVERIFY(!got.color);
        QVERIFY(!got.refusal.isEmpty());
        return;
    }
    QVERIFY2(got.color, qPrintable(got.refusal));
    QCOMPARE(QColor(got.color->r, got.color->g, got.color->b), read);
}

QTEST_GUILESS_MAIN(ClipboardColorTest)
#include "clipboard_color_test.moc"
