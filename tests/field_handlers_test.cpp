// Typing and pasting into the channel fields: the nested cascade through sliders, fields,
// preview and summary caption, read back from the widgets.
#include "tests/support/cascade_recorder.h"
#include "tests/support/slider_drag.h"
#include "tests/support/window_fixture.h"

#include <QClipboard>
#include <QtTest>

using namespace app;
using namespace form;
using color::ColorValue;
using testing::Caption;

namespace {

// Replaces a field's whole text by typing, as a person who selected it first would.
void TypeOver(TextField* field, const QString& keys) {
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    if (keys.isEmpty()) {
        QTest::keyClick(field, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(field, keys);
    }
}

} // namespace

class FieldHandlersTest : public testing::WindowTest {
    Q_OBJECT

private slots:

    void typingADigitOverTheSelectedZero();
    void draggingGreenTo128();
    void typedValues_data();
    void typedValues();
    void captionOfBlueOnly();
    void emptiedRedFieldKeepsTheChannel();
    void valueAboveTheSliderRangeIsKeptAsText();
    void allFieldsUnconvertibleKeepTheCaption();
    void pastedTexts_data();
    void pastedTexts();
    void backgroundModeTouchesOnlyTheBackground();
};

void FieldHandlersTest::typingADigitOverTheSelectedZero() {
    testing::CascadeRecorder recorder(f());
    TypeOver(f().txtR, "2");
    // txtR moves sldR, whose Change writes 2 into txtRH; every other write finds its text.
    QCOMPARE(recorder.trace(), QStringLiteral(">>txtRH >sldR txtR "));
    QCOMPARE(f().sldR->channelValue(), 2);
    QCOMPARE(testing::ChannelTexts(f()), QStringLiteral("2|0|0|2|0|0"));
    QCOMPARE(f().shpFG->fillColor(), 2);
    QCOMPARE(f().lblText->foreColor(), 2);
    QCOMPARE(f().lblFG->caption(), Caption("RGB ( 2, 0, 0 )", "DEC ( 2 )"));
}

void FieldHandlersTest::draggingGreenTo128() {
    testing::CascadeRecorder recorder(f());
    testing::PressThumbAndMove(f().sldG, {128});
    QCOMPARE(f().sldG->channelValue(), 128);
    // Scroll wrote txtG; its Change wrote 80 into txtGH and rewrote the caption.
    QCOMPARE(recorder.trace(), QStringLiteral(">txtGH txtG "));
    QCOMPARE(testing::ChannelTexts(f()), QStringLiteral("0|128|0|0|80|0"));
    QCOMPARE(f().shpFG->fillColor(), 32768);
    QCOMPARE(f().lblText->foreColor(), 32768);
    QCOMPARE(f().lblFG->caption(), Caption("RGB ( 0, 128, 0 )", "DEC ( 32768 )"));
    recorder.clear();
    testing::ReleaseThumb(f().sldG);
    // The release only repeats the recoloring: every field already holds its text.
    QCOMPARE(recorder.trace(), QStringLiteral("sldG "));
    QCOMPARE(f().lblText->foreColor(), 32768);
}

void FieldHandlersTest::typedValues_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("texts"); // the six fields afterwards
    QTest::addColumn<int>("fill");
    QTest::newRow("007 in txtR is rewritten to 7") << "txtR"
                                                   << "007"
                                                   << "7|0|0|7|0|0" << 7;
    QTest::newRow("05 in txtRH is rewritten to 5") << "txtRH"
                                                   << "05"
                                                   << "5|0|0|5|0|0" << 5;
    QTest::newRow("ff in txtRH is 255") << "txtRH"
                                        << "ff"
                                        << "255|0|0|FF|0|0" << 255;
    QTest::newRow("255 in txtB") << "txtB"
                                 << "255"
                                 << "0|0|255|0|0|FF" << 16711680;
    QTest::newRow("C8 in txtGH") << "txtGH"
                                 << "C8"
                                 << "0|200|0|0|C8|0" << 200 * 256;
}

void FieldHandlersTest::typedValues() {
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QString, texts);
    QFETCH(int, fill);
    auto* target = window_->findChild<TextField*>(field);
    if (field.endsWith(u'H')) {
        TypeOver(target, QString()); // start from an empty hexadecimal field
    }
    TypeOver(target, keys);
    QCOMPARE(testing::ChannelTexts(f()), texts);
    QCOMPARE(f().shpFG->fillColor(), fill);
    QCOMPARE(f().lblText->foreColor(), fill);
    QCOMPARE(testing::SliderColorOf(f()), fill);
}

void FieldHandlersTest::captionOfBlueOnly() {
    TypeOver(f().txtB, "255");
    QCOMPARE(f().lblFG->caption(), Caption("RGB ( 0, 0, 255 )", "DEC ( 16711680 )"));
}

void FieldHandlersTest::emptiedRedFieldKeepsTheChannel() {
    TypeOver(f().txtR, "9");
    TypeOver(f().txtR, QString());
    QCOMPARE(f().txtR->text(), QString());
    QCOMPARE(f().sldR->channelValue(), 9);
    QCOMPARE(f().txtRH->text(), QStringLiteral("9"));
    QCOMPARE(f().shpFG->fillColor(), 9);
    // The caption shows the empty text and the number of the pairs that did convert.
    QCOMPARE(f().lblFG->caption(), Caption("RGB ( , 0, 0 )", "DEC ( 0 )"));
}

void FieldHandlersTest::valueAboveTheSliderRangeIsKeptAsText() {
    TypeOver(f().txtR, "300");
    QCOMPARE(f().txtR->text(), QStringLiteral("300"));
    // The slider refused 300 and keeps the 30 typed before it.
    QCOMPARE(f().sldR->channelValue(), 30);
    QCOMPARE(f().txtRH->text(), QStringLiteral("1E"));
    QCOMPARE(f().shpFG->fillColor(), 30);
    // 300 is the pair 12C: the digits 000012C.
    QCOMPARE(f().lblFG->caption(), Caption("RGB ( 300, 0, 0 )", "DEC ( 300 )"));
}

void FieldHandlersTest::allFieldsUnconvertibleKeepTheCaption() {
    // Blanks, since a field left empty becomes "0"; blanks are no strict value and stay.
    QVERIFY(testing::PasteOver(f().txtR, " "));
    QVERIFY(testing::PasteOver(f().txtG, " "));
    QCOMPARE(f().lblFG->caption(), Caption("RGB (  ,  , 0 )", "DEC ( 0 )"));
    QVERIFY(testing::PasteOver(f().txtB, " "));
    QCOMPARE(f().lblFG->caption(), Caption("RGB (  ,  , 0 )", "DEC ( 0 )"));
}

void FieldHandlersTest::pastedTexts_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("red");
    QTest::addColumn<QString>("redText");
    QTest::addColumn<QString>("redHex");
    QTest::newRow("1G in a hex field reads as 1") << "txtRH"
                                                  << "1G" << 1 << "1"
                                                  << "1";
    QTest::newRow("a minus sign in a hex field is 0") << "txtRH"
                                                      << "-" << 0 << "0"
                                                      << "0";
    QTest::newRow("blanks inside hex digits") << "txtRH"
                                              << " f f " << 255 << "255"
                                              << "FF";
    QTest::newRow("hex beyond the range is refused") << "txtRH"
                                                     << "100" << 40 << "40"
                                                     << "28";
    QTest::newRow("blanks around decimal digits") << "txtR"
                                                  << " 12 " << 12 << "12"
                                                  << "C";
    QTest::newRow("a sign is not a strict value") << "txtR"
                                                  << "+5" << 40 << "+5"
                                                  << "28";
    QTest::newRow("leading zeros") << "txtR"
                                   << "0255" << 255 << "255"
                                   << "FF";
}

void FieldHandlersTest::pastedTexts() {
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(int, red);
    QFETCH(QString, redText);
    QFETCH(QString, redHex);
    QVERIFY(f().sldR->writeValue(40));
    QVERIFY(testing::PasteOver(window_->findChild<TextField*>(field), pasted));
    QCOMPARE(f().sldR->channelValue(), red);
    QCOMPARE(f().txtR->text(), redText);
    QCOMPARE(f().txtRH->text(), field == "txtRH" && red == 40 ? pasted : redHex);
    QCOMPARE(f().shpFG->fillColor(), red);
}

void FieldHandlersTest::backgroundModeTouchesOnlyTheBackground() {
    TypeOver(f().txtR, "200");
    const QString fgCaption = f().lblFG->caption();
    f().optBG->setChecked(true);
    TypeOver(f().txtG, "17");
    QCOMPARE(f().shpFG->fillColor(), 200);
    QCOMPARE(f().lblText->foreColor(), 200);
    QCOMPARE(f().lblFG->caption(), fgCaption);
    const int r = f().sldR->channelValue(), b = f().sldB->channelValue();
    QCOMPARE(f().shpBG->fillColor(), ColorValue(r, 17, b));
    QCOMPARE(f().lblBG->caption(), Caption(QStringLiteral("RGB ( %1, 17, %2 )").arg(r).arg(b),
                                           QStringLiteral("DEC ( %1 )").arg(ColorValue(r, 17, b))));
}

QTEST_MAIN(FieldHandlersTest)
#include "field_handlers_test.moc"
