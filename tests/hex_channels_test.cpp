// Cutting a whole color's hexadecimal digits into red, green and blue, every length included.
#include "color/hex_channels.h"

#include <QTest>

class HexChannelsTest : public QObject {
    Q_OBJECT

private slots:
    void split_data();
    void split();
};

void HexChannelsTest::split_data() {
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("red");
    QTest::addColumn<QString>("green");
    QTest::addColumn<QString>("blue");
    QTest::newRow("six digits: blue first, red last") << "FFEE01"
                                                      << "01"
                                                      << "EE"
                                                      << "FF";
    QTest::newRow("one digit padded to 00000F") << "F"
                                                << "0F"
                                                << "00"
                                                << "00";
    QTest::newRow("three digits padded to 000123") << "123"
                                                   << "23"
                                                   << "01"
                                                   << "00";
    QTest::newRow("five digits padded to 010000") << "10000"
                                                  << "00"
                                                  << "00"
                                                  << "01";
    QTest::newRow("empty stays empty everywhere") << ""
                                                  << ""
                                                  << ""
                                                  << "";
    QTest::newRow("seven digits are not padded") << "1234567"
                                                 << "67"
                                                 << "34"
                                                 << "12";
    QTest::newRow("eight digits are not padded") << "FFFFFFFF"
                                                 << "FF"
                                                 << "FF"
                                                 << "FF";
}

void HexChannelsTest::split() {
    QFETCH(QString, hex);
    QFETCH(QString, red);
    QFETCH(QString, green);
    QFETCH(QString, blue);
    const color::ChannelHexTexts parts = color::SplitColorHex(hex);
    QCOMPARE(parts.red, red);
    QCOMPARE(parts.green, green);
    QCOMPARE(parts.blue, blue);
}

QTEST_APPLESS_MAIN(HexChannelsTest)
#include "hex_channels_test.moc"
