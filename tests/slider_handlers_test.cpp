// Moving a slider, by code, by dragging, by clicking its track or by its keys, writes the
// channel's fields and recolors the preview of the color being edited.
#include "tests/support/slider_drag.h"
#include "tests/support/window_fixture.h"

#include <QSignalSpy>
#include <QtTest>

using namespace app;
using namespace form;
using color::ColorValue;

class SliderHandlersTest : public testing::WindowTest {
    Q_OBJECT

private slots:

    void writeRaisesChangeNotScroll();
    void writeOfTheCurrentValueRaisesNothing();
    void outOfRangeWriteIsRefused_data();
    void outOfRangeWriteIsRefused();
    void fieldTexts_data();
    void fieldTexts();
    void dragRaisesScrollThenChangeOnRelease();
    void trackClickAndKeysRaiseChange_data();
    void trackClickAndKeysRaiseChange();
    void backgroundModeRecolorsOnlyTheBackground();
};

void SliderHandlersTest::writeRaisesChangeNotScroll() {
    QSignalSpy scroll(f().sldB, &ChannelSlider::scroll);
    QSignalSpy change(f().sldB, &ChannelSlider::change);
    QVERIFY(f().sldB->writeValue(200));
    QCOMPARE(scroll.count(), 0);
    QCOMPARE(change.count(), 1);
    QCOMPARE(testing::ChannelTexts(f()), QStringLiteral("0|0|200|0|0|C8"));
    QCOMPARE(f().shpFG->fillColor(), ColorValue(0, 0, 200));
    QCOMPARE(f().lblText->foreColor(), ColorValue(0, 0, 200));
}

void SliderHandlersTest::writeOfTheCurrentValueRaisesNothing() {
    QVERIFY(f().sldG->writeValue(40));
    QSignalSpy change(f().sldG, &ChannelSlider::change);
    QSignalSpy fieldChange(f().txtG, &TextField::change);
    QVERIFY(f().sldG->writeValue(40));
    QCOMPARE(change.count(), 0);
    QCOMPARE(fieldChange.count(), 0);
}

void SliderHandlersTest::outOfRangeWriteIsRefused_data() {
    QTest::addColumn<int>("value");
    QTest::newRow("one below") << -1;
    QTest::newRow("a step below zero") << -16;
    QTest::newRow("one above") << 256;
    QTest::newRow("far above") << (1 << 30);
}

void SliderHandlersTest::outOfRangeWriteIsRefused() {
    QFETCH(int, value);
    QVERIFY(f().sldR->writeValue(77));
    QSignalSpy change(f().sldR, &ChannelSlider::change);
    QVERIFY(!f().sldR->writeValue(value));
    QCOMPARE(f().sldR->channelValue(), 77);
    QCOMPARE(change.count(), 0);
    QCOMPARE(f().txtR->text(), QStringLiteral("77"));
}

void SliderHandlersTest::fieldTexts_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("hex");
    QTest::newRow("single hex digit") << 5 << "5"
                                      << "5";
    QTest::newRow("no leading zero below 16") << 15 << "15"
                                              << "F";
    QTest::newRow("two hex digits") << 16 << "16"
                                    << "10";
    QTest::newRow("top of the range") << 255 << "255"
                                      << "FF";
}

void SliderHandlersTest::fieldTexts() {
    QFETCH(int, value);
    QFETCH(QString, decimal);
    QFETCH(QString, hex);
    QVERIFY(f().sldR->writeValue(value));
    QCOMPARE(f().txtR->text(), decimal);
    QCOMPARE(f().txtRH->text(), hex);
}

void SliderHandlersTest::dragRaisesScrollThenChangeOnRelease() {
    ChannelSlider* slider = f().sldG;
    QSignalSpy scroll(slider, &ChannelSlider::scroll);
    QSignalSpy change(slider, &ChannelSlider::change);
    testing::PressThumbAndMove(slider, {60, 128});
    QVERIFY(scroll.count() >= 2);
    const int during = slider->channelValue();
    QVERIFY2(during > 100 && during < 160, qPrintable(QString::number(during)));
    // The fields and the oval follow the thumb while it moves.
    QCOMPARE(f().txtG->text(), QString::number(during));
    QCOMPARE(f().shpFG->fillColor(), ColorValue(0, during, 0));
    const int changesDuringDrag = change.count();
    testing::ReleaseThumb(slider);
    QCOMPARE(change.count(), changesDuringDrag + 1);
    QCOMPARE(slider->value(), during);
    QCOMPARE(f().lblText->foreColor(), ColorValue(0, during, 0));
    QCOMPARE(f().txtGH->text(), QString::number(during, 16).toUpper());
}

void SliderHandlersTest::trackClickAndKeysRaiseChange_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("expected");
    QTest::newRow("right arrow") << "right" << 1;
    QTest::newRow("page up") << "pageup" << 16;
    QTest::newRow("end") << "end" << 255;
    QTest::newRow("click on the track right of the thumb") << "track" << 16;
}

void SliderHandlersTest::trackClickAndKeysRaiseChange() {
    QFETCH(QString, how);
    QFETCH(int, expected);
    ChannelSlider* slider = f().sldR;
    slider->setFocus(Qt::TabFocusReason);
    QSignalSpy scroll(slider, &ChannelSlider::scroll);
    QSignalSpy change(slider, &ChannelSlider::change);
    if (how == "right") {
        QTest::keyClick(slider, Qt::Key_Right);
    } else if (how == "pageup") {
        QTest::keyClick(slider, Qt::Key_PageUp);
    } else if (how == "end") {
        QTest::keyClick(slider, Qt::Key_End);
    } else {
        QTest::mouseClick(slider, Qt::LeftButton, {}, testing::PointOfValue(slider, 200));
    }
    QCOMPARE(slider->channelValue(), expected);
    QCOMPARE(scroll.count(), 0);
    QCOMPARE(change.count(), 1);
    QCOMPARE(f().txtR->text(), QString::number(expected));
    QCOMPARE(f().shpFG->fillColor(), ColorValue(expected, 0, 0));
}

void SliderHandlersTest::backgroundModeRecolorsOnlyTheBackground() {
    QVERIFY(f().sldR->writeValue(200));
    const QString fgCaption = f().lblFG->caption();
    f().optBG->setChecked(true);
    const int g = f().sldG->channelValue() == 10 ? 11 : 10;
    QVERIFY(f().sldG->writeValue(g));
    QCOMPARE(f().shpBG->fillColor(), testing::SliderColorOf(f()));
    QCOMPARE(f().shpFG->fillColor(), ColorValue(200, 0, 0));
    QCOMPARE(f().lblText->foreColor(), ColorValue(200, 0, 0));
    QCOMPARE(f().lblFG->caption(), fgCaption);
}

QTEST_MAIN(SliderHandlersTest)
#include "slider_handlers_test.moc"
