// Bad texts pasted over the selected text of a decimal, a hexadecimal and the whole-color field,
// starting from red 10, green 20, blue 30: what the sliders, fields and caption make of them.
#include "tests/support/box_closer.h"
#include "tests/support/window_fixture.h"

#include <QClipboard>
#include <QtTest>

using namespace app;
using namespace form;
using color::ColorValue;

namespace {

constexpr int kStartRed = 10, kStartGreen = 20, kStartBlue = 30;
const QString kStartTexts = QStringLiteral("10|20|30|A|14|1E");
// The caption's number while txtR's text converts to nothing: only "1E" and "14" are joined.
const QString kDecWithoutRed = QStringLiteral("7700");

QString MegaDigits() {
    return QString(1'000'000, u'9');
}

// Leaves the field the way a person does, closing any box that leaving it opens.
QStringList TabAway(TextField* field) {
    testing::BoxCloser closer(testing::BoxCloser::Stop::AfterFirstBox);
    QTest::keyClick(field, Qt::Key_Tab);
    QCoreApplication::processEvents();
    return closer.closedTexts();
}

QString FgCaption(const QString& redText, const QString& dec) {
    return QStringLiteral("RGB ( %1, 20, 30 )\r\nDEC ( %2 )").arg(redText, dec);
}

} // namespace

class BadPasteTest : public testing::WindowTest {
    Q_OBJECT
    void checkInvariants();
    void prepare() override;

private slots:

    void decimalField_data();
    void decimalField();
    void hexField_data();
    void hexField();
    void wholeColorField_data();
    void wholeColorField();
};

void BadPasteTest::prepare() {
    testing::SetSliders(f(), kStartRed, kStartGreen, kStartBlue);
    QCOMPARE(testing::ChannelTexts(f()), kStartTexts);
    QCOMPARE(f().lblFG->caption(), FgCaption("10", "1971210"));
}

void BadPasteTest::checkInvariants() {
    for (const ChannelSlider* s : {f().sldR, f().sldG, f().sldB}) {
        QVERIFY2(s->channelValue() >= 0 && s->channelValue() <= 255, qPrintable(s->objectName()));
    }
    QCOMPARE(f().shpFG->fillColor(), testing::SliderColorOf(f()));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void BadPasteTest::decimalField_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("red");
    QTest::addColumn<QString>("redText"); // txtR afterwards
    QTest::addColumn<QString>("redHex");  // txtRH afterwards
    QTest::addColumn<QString>("dec");     // the number on the caption's second line

    const auto kept = [](const char* tag, const QString& text) {
        QTest::newRow(tag) << text << kStartRed << text << QStringLiteral("A") << kDecWithoutRed;
    };
    kept("empty text empties the field", QString());
    kept("a blank", QStringLiteral(" "));
    kept("minus sign", QStringLiteral("-5"));
    kept("plus sign", QStringLiteral("+5"));
    kept("decimal point", QStringLiteral("1.5"));
    kept("exponent", QStringLiteral("1e3"));
    kept("hex prefix", QStringLiteral("&HFF"));
    kept("2^32", QStringLiteral("4294967296"));
    kept("twenty nines", QStringLiteral("99999999999999999999"));
    kept("a million digits", MegaDigits());
    kept("fullwidth digits", QStringLiteral("\uFF11\uFF12"));
    kept("Arabic-Indic digits", QStringLiteral("\u0661\u0662"));
    kept("an emoji", QStringLiteral("\U0001F600"));
    kept("digits then letters", QStringLiteral("12abc"));
    kept("a tab before a digit", QStringLiteral("\t7"));

    QTest::newRow("blanks around digits are dropped on rewrite")
        << QStringLiteral("  42  ") << 42 << QStringLiteral("42") << QStringLiteral("2A")
        << QStringLiteral("1971242");
    QTest::newRow("a leading zero is dropped on rewrite")
        << QStringLiteral("0255") << 255 << QStringLiteral("255") << QStringLiteral("FF")
        << QStringLiteral("1971455");
    // 300 converts, so the caption joins its pair 12C, but the slider refuses it.
    QTest::newRow("a value the slider refuses")
        << QStringLiteral("300") << kStartRed << QStringLiteral("300") << QStringLiteral("A")
        << QStringLiteral("31539500");
}

void BadPasteTest::decimalField() {
    QFETCH(QString, pasted);
    QFETCH(int, red);
    QFETCH(QString, redText);
    QFETCH(QString, redHex);
    QFETCH(QString, dec);
    QVERIFY(testing::PasteOver(f().txtR, pasted));
    QCOMPARE(f().sldR->channelValue(), red);
    QCOMPARE(f().txtR->text(), redText);
    QCOMPARE(f().txtRH->text(), redHex);
    QCOMPARE(f().sldG->channelValue(), kStartGreen);
    QCOMPARE(f().sldB->channelValue(), kStartBlue);
    QCOMPARE(f().lblFG->caption(), FgCaption(redText, dec));
    checkInvariants();

    QCOMPARE(TabAway(f().txtR), QStringList());
    if (redText.isEmpty()) {
        // An emptied channel field reads 0 once it loses the focus, and the slider follows.
        QCOMPARE(f().txtR->text(), QStringLiteral("0"));
        QCOMPARE(f().sldR->channelValue(), 0);
    } else {
        QCOMPARE(f().txtR->text(), redText);
        QCOMPARE(f().sldR->channelValue(), red);
    }
    checkInvariants();
}

void BadPasteTest::hexField_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("red");
    QTest::addColumn<QString>("redHex"); // txtRH afterwards

    const auto taken = [](const char* tag, const QString& text, int red, const QString& hex) {
        QTest::newRow(tag) << text << red << hex;
    };
    const auto kept = [](const char* tag, const QString& text) {
        QTest::newRow(tag) << text << kStartRed << text;
    };
    // A new value makes the slider rewrite the field in its own digits.
    taken("empty text reads as 0", QString(), 0, "0");
    taken("a blank reads as 0", " ", 0, "0");
    taken("minus sign: no digits after &H", "-5", 0, "0");
    taken("plus sign: no digits after &H", "+5", 0, "0");
    taken("decimal point ends the digits", "1.5", 1, "1");
    taken("a second hex prefix: no digits after the first", "&HFF", 0, "0");
    taken("blanks are dropped: 42 is hexadecimal", "  42  ", 0x42, "42");
    taken("fullwidth digits are not digits", QStringLiteral("\uFF11\uFF12"), 0, "0");
    taken("Arabic-Indic digits are not digits", QStringLiteral("\u0661\u0662"), 0, "0");
    taken("an emoji is not a digit", QStringLiteral("\U0001F600"), 0, "0");
    taken("a tab is dropped", "\t7", 7, "7");
    kept("exponent is hex digits: 1E3 is 483", "1e3");
    kept("digits then hex letters: 12ABC is five digits", "12abc");
    kept("a leading zero: 0255 is 597", "0255");
    kept("four F digits are -1", "ffff");
    kept("2^32: ten digits are too many", "4294967296");
    kept("twenty nines", "99999999999999999999");
    kept("a million digits", MegaDigits());
}

void BadPasteTest::hexField() {
    QFETCH(QString, pasted);
    QFETCH(int, red);
    QFETCH(QString, redHex);
    QVERIFY(testing::PasteOver(f().txtRH, pasted));
    QCOMPARE(f().sldR->channelValue(), red);
    QCOMPARE(f().txtRH->text(), redHex);
    const QString redText = QString::number(red);
    QCOMPARE(f().txtR->text(), redText);
    QCOMPARE(f().sldG->channelValue(), kStartGreen);
    QCOMPARE(f().sldB->channelValue(), kStartBlue);
    QCOMPARE(f().lblFG->caption(),
             FgCaption(redText, QString::number(ColorValue(red, kStartGreen, kStartBlue))));
    checkInvariants();

    // No row leaves the field empty, so losing the focus changes nothing.
    QCOMPARE(TabAway(f().txtRH), QStringList());
    QCOMPARE(f().txtRH->text(), redHex);
    QCOMPARE(f().sldR->channelValue(), red);
    checkInvariants();
}

void BadPasteTest::wholeColorField_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("tooLarge");
    QTest::addColumn<int>("color"); // the sliders' color afterwards

    const int start = ColorValue(kStartRed, kStartGreen, kStartBlue);
    const auto unchanged = [start](const char* tag, const QString& text) {
        QTest::newRow(tag) << text << false << start;
    };
    const auto tooLarge = [start](const char* tag, const QString& text) {
        QTest::newRow(tag) << text << true << start;
    };
    unchanged("empty text", QString());
    unchanged("a blank", QStringLiteral(" "));
    unchanged("minus sign", QStringLiteral("-5"));
    unchanged("plus sign", QStringLiteral("+5"));
    unchanged("decimal point", QStringLiteral("1.5"));
    unchanged("exponent within range: 1000 is not plain", QStringLiteral("1e3"));
    unchanged("hex prefix", QStringLiteral("&HFF"));
    unchanged("fullwidth digits", QStringLiteral("\uFF11\uFF12"));
    unchanged("Arabic-Indic digits", QStringLiteral("\u0661\u0662"));
    unchanged("an emoji", QStringLiteral("\U0001F600"));
    unchanged("digits then letters", QStringLiteral("12abc"));
    unchanged("a tab before a digit", QStringLiteral("\t7"));
    tooLarge("2^32", QStringLiteral("4294967296"));
    tooLarge("twenty nines", QStringLiteral("99999999999999999999"));
    tooLarge("a million digits", MegaDigits());
    tooLarge("exponent beyond range", QStringLiteral("1e9"));
    tooLarge("one above white", QStringLiteral("16777216"));
    QTest::newRow("blanks around digits") << QStringLiteral("  42  ") << false << 42;
    QTest::newRow("a leading zero") << QStringLiteral("0255") << false << 255;
    QTest::newRow("white") << QStringLiteral("16777215") << false << 16777215;
}

void BadPasteTest::wholeColorField() {
    QFETCH(QString, pasted);
    QFETCH(bool, tooLarge);
    QFETCH(int, color);
    QVERIFY(testing::PasteOver(f().txtDecimal, pasted));
    QCOMPARE(f().txtDecimal->text(), pasted);
    const QStringList boxes = TabAway(f().txtDecimal);
    QCOMPARE(testing::SliderColorOf(f()), color);
    checkInvariants();
    if (tooLarge) {
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.front().contains(QStringLiteral("too large"), Qt::CaseInsensitive),
                 qPrintable(boxes.front()));
        QCOMPARE(f().txtDecimal->text(), QString());
        QCOMPARE(testing::ChannelTexts(f()), kStartTexts);
    } else if (color == ColorValue(kStartRed, kStartGreen, kStartBlue)) {
        QCOMPARE(boxes, QStringList());
        QCOMPARE(f().txtDecimal->text(), pasted);
        QCOMPARE(testing::ChannelTexts(f()), kStartTexts);
    } else {
        QCOMPARE(boxes, QStringList());
        const int r = color::RedOf(color), g = color::GreenOf(color), b = color::BlueOf(color);
        QCOMPARE(testing::ChannelTexts(f()),
                 QStringLiteral("%1|%2|%3|%4|%5|%6")
                     .arg(r)
                     .arg(g)
                     .arg(b)
                     .arg(QString::number(r, 16).toUpper(), QString::number(g, 16).toUpper(),
                          QString::number(b, 16).toUpper()));
    }
}

QTEST_MAIN(BadPasteTest)
#include "bad_paste_test.moc"
