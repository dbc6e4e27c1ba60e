// The editing aids: the black, gray and white swatches and the channel names that step a
// channel to a multiple of 16, by mouse and by their keyboard shortcuts.
#include "tests/support/window_fixture.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

using namespace app;
using namespace form;
using color::ColorValue;
using testing::Caption;
using testing::ClickOption;
using testing::Dec;
using testing::Rgb;

namespace {

QString GrayCaption(int v) {
    return Caption(Rgb(v, v, v), Dec(ColorValue(v, v, v)));
}
QString GrayTexts(int v) {
    const QString dec = QString::number(v), hex = QString::number(v, 16).toUpper();
    return QStringList{dec, dec, dec, hex, hex, hex}.join(u'|');
}

// Counts every Change of the channel fields and sliders from its creation on.
class ChangeCounter {
public:
    explicit ChangeCounter(const Form& f) {
        for (TextField* field : {f.txtR, f.txtG, f.txtB, f.txtRH, f.txtGH, f.txtBH}) {
            spies_.push_back(std::make_unique<QSignalSpy>(field, &TextField::change));
        }
        for (ChannelSlider* slider : {f.sldR, f.sldG, f.sldB}) {
            spies_.push_back(std::make_unique<QSignalSpy>(slider, &ChannelSlider::change));
        }
    }
    int total() const {
        int n = 0;
        for (const auto& spy : spies_) {
            n += static_cast<int>(spy->count());
        }
        return n;
    }

private:
    std::vector<std::unique_ptr<QSignalSpy>> spies_;
};

QString ButtonName(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return QStringLiteral("left");
    case Qt::RightButton:
        return QStringLiteral("right");
    default:
        return QStringLiteral("middle");
    }
}

} // namespace

class QuickCommandsTest : public testing::WindowTest {
    Q_OBJECT

private slots:

    void quickSet_data();
    void quickSet();
    void quickSetAlreadyInPlace_data();
    void quickSetAlreadyInPlace();
    void clickOnTheSwatchClicksItsFrame_data();
    void clickOnTheSwatchClicksItsFrame();
    void hexSteps_data();
    void hexSteps();
    void eachLabelStepsItsChannel_data();
    void eachLabelStepsItsChannel();
    void keyboardShortcuts_data();
    void keyboardShortcuts();
    void releaseOutsideDoesNothing_data();
    void releaseOutsideDoesNothing();
};

void QuickCommandsTest::quickSet_data() {
    QTest::addColumn<bool>("background");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("texts");
    QTest::newRow("white in the foreground") << false << "fraWht" << 255 << "255|255|255|FF|FF|FF";
    QTest::newRow("gray in the foreground") << false << "fraGry" << 128 << "128|128|128|80|80|80";
    QTest::newRow("black in the background") << true << "fraBlk" << 0 << "0|0|0|0|0|0";
    QTest::newRow("gray in the background") << true << "fraGry" << 128 << "128|128|128|80|80|80";
}

void QuickCommandsTest::quickSet() {
    QFETCH(bool, background);
    QFETCH(QString, frame);
    QFETCH(int, value);
    QFETCH(QString, texts);
    if (background) {
        QVERIFY(f().sldR->writeValue(200));
        ClickOption(f().optBG);
    }
    // The color not being edited, which the quick set must leave alone.
    ShapeControl* otherShape = background ? f().shpFG : f().shpBG;
    CaptionLabel* otherCaption = background ? f().lblFG : f().lblBG;
    const std::int32_t otherFill = otherShape->fillColor();
    const QString otherText = otherCaption->caption();
    const std::int32_t sampleText = f().lblText->foreColor();
    f().txtDecimal->writeText(QStringLiteral("500"));
    f().cmdQuit->setFocus(Qt::TabFocusReason);

    QTest::mouseClick(control<FrameControl>(frame), Qt::LeftButton);

    QCOMPARE(f().txtDecimal->text(), QString());
    QCOMPARE(f().sldR->channelValue(), value);
    QCOMPARE(f().sldG->channelValue(), value);
    QCOMPARE(f().sldB->channelValue(), value);
    QCOMPARE(testing::ChannelTexts(f()), texts);
    const std::int32_t gray = ColorValue(value, value, value);
    QCOMPARE((background ? f().shpBG : f().shpFG)->fillColor(), gray);
    QCOMPARE((background ? f().lblBG : f().lblFG)->caption(), GrayCaption(value));
    QCOMPARE(f().lblText->foreColor(), background ? sampleText : gray);
    QCOMPARE(otherShape->fillColor(), otherFill);
    QCOMPARE(otherCaption->caption(), otherText);
    QCOMPARE(QApplication::focusWidget(), f().sldR);
}

void QuickCommandsTest::quickSetAlreadyInPlace_data() {
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("value");
    QTest::newRow("black over black") << "fraBlk" << 0;
    QTest::newRow("gray over gray") << "fraGry" << 128;
    QTest::newRow("white over white") << "fraWht" << 255;
}

void QuickCommandsTest::quickSetAlreadyInPlace() {
    QFETCH(QString, frame);
    QFETCH(int, value);
    testing::SetSliders(f(), value, value, value);
    f().txtDecimal->writeText(QStringLiteral("42"));
    f().cmdQuit->setFocus(Qt::TabFocusReason);
    const ChangeCounter changes(f());

    QTest::mouseClick(control<FrameControl>(frame), Qt::LeftButton);

    QCOMPARE(changes.total(), 0);
    QCOMPARE(f().txtDecimal->text(), QString());
    QCOMPARE(testing::ChannelTexts(f()), GrayTexts(value));
    QCOMPARE(QApplication::focusWidget(), f().sldR);
}

void QuickCommandsTest::clickOnTheSwatchClicksItsFrame_data() {
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<int>("value");
    QTest::newRow("black") << "fraBlk"
                           << "shpBlk" << 0;
    QTest::newRow("gray") << "fraGry"
                          << "shpGry" << 128;
    QTest::newRow("white") << "fraWht"
                           << "shpWht" << 255;
}

void QuickCommandsTest::clickOnTheSwatchClicksItsFrame() {
    QFETCH(QString, frame);
    QFETCH(QString, swatch);
    QFETCH(int, value);
    testing::SetSliders(f(), 10, 20, 30);
    auto* fra = control<FrameControl>(frame);
    auto* shp = control<ShapeControl>(swatch);
    QSignalSpy clicks(fra, &FrameControl::click);
    // Through the window, so the click goes to whatever control lies at that point.
    const QPoint onSwatch = shp->mapTo(window_.get(), shp->rect().center());
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, onSwatch);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(testing::ChannelTexts(f()), GrayTexts(value));
    QCOMPARE(f().shpFG->fillColor(), ColorValue(value, value, value));
}

void QuickCommandsTest::hexSteps_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("expected"); // what is written to the slider
    struct Step {
        int start, down, up;
    };
    // Outside 0 to 255 the slider refuses the value and keeps its own.
    const Step steps[] = {{0, -16, 16},    {15, 0, 16},     {16, 0, 32},
                          {17, 16, 32},    {32, 16, 48},    {200, 192, 208},
                          {239, 224, 240}, {240, 224, 256}, {255, 240, 256}};
    // Every button meets every set of modifiers over the table.
    const std::pair<Qt::KeyboardModifiers, const char*> modifiers[] = {
        {Qt::NoModifier, ""},
        {Qt::ShiftModifier, " with Shift"},
        {Qt::ControlModifier | Qt::AltModifier, " with Ctrl+Alt"}};
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    for (std::size_t si = 0; si < std::size(steps); ++si) {
        const Step& s = steps[si];
        for (std::size_t bi = 0; bi < std::size(buttons); ++bi) {
            const auto& [mods, modsName] = modifiers[(si + bi) % std::size(modifiers)];
            for (bool up : {false, true}) {
                const int expected = up ? s.up : s.down;
                const QString tag = QStringLiteral("%1 %2 to %3, %4 button%5")
                                        .arg(s.start)
                                        .arg(up ? "up" : "down")
                                        .arg(expected)
                                        .arg(ButtonName(buttons[bi]), modsName);
                QTest::newRow(qPrintable(tag)) << s.start << up << buttons[bi] << mods << expected;
            }
        }
    }
}

void QuickCommandsTest::hexSteps() {
    QFETCH(int, start);
    QFETCH(bool, up);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, expected);
    QVERIFY(f().sldR->writeValue(start));
    f().txtDecimal->writeText(QStringLiteral("300"));
    f().cmdQuit->setFocus(Qt::TabFocusReason);
    const bool refused = expected < 0 || expected > 255;
    const int red = refused ? start : expected;
    const ChangeCounter changes(f());

    QTest::mouseClick(up ? f().Label11 : f().Label1, button, modifiers);

    QCOMPARE(f().txtDecimal->text(), QString());
    QCOMPARE(f().sldR->channelValue(), red);
    QCOMPARE(testing::ChannelTexts(f()),
             QStringLiteral("%1|0|0|%2|0|0").arg(red).arg(QString::number(red, 16).toUpper()));
    QCOMPARE(f().shpFG->fillColor(), red);
    QCOMPARE(f().lblText->foreColor(), red);
    QCOMPARE(f().lblFG->caption(), Caption(Rgb(red, 0, 0), Dec(red)));
    if (refused) {
        QCOMPARE(changes.total(), 0);
    }
    QCOMPARE(QApplication::focusWidget(), f().cmdQuit);
}

void QuickCommandsTest::eachLabelStepsItsChannel_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("expected");
    // Every channel starts at 100: down is 96, up is 112.
    QTest::newRow("Label1 steps red down") << "Label1"
                                           << "sldR" << 96;
    QTest::newRow("Label3 steps green down") << "Label3"
                                             << "sldG" << 96;
    QTest::newRow("Label2 steps blue down") << "Label2"
                                            << "sldB" << 96;
    QTest::newRow("Label11 steps red up") << "Label11"
                                          << "sldR" << 112;
    QTest::newRow("Label9 steps green up") << "Label9"
                                           << "sldG" << 112;
    QTest::newRow("Label10 steps blue up") << "Label10"
                                           << "sldB" << 112;
}

void QuickCommandsTest::eachLabelStepsItsChannel() {
    QFETCH(QString, label);
    QFETCH(QString, slider);
    QFETCH(int, expected);
    testing::SetSliders(f(), 100, 100, 100);
    QTest::mouseClick(control<CaptionLabel>(label), Qt::LeftButton);
    for (ChannelSlider* s : {f().sldR, f().sldG, f().sldB}) {
        QCOMPARE(s->channelValue(), s->objectName() == slider ? expected : 100);
    }
    const int r = f().sldR->channelValue(), g = f().sldG->channelValue(),
              b = f().sldB->channelValue();
    QCOMPARE(f().shpFG->fillColor(), ColorValue(r, g, b));
    QCOMPARE(f().lblFG->caption(), Caption(Rgb(r, g, b), Dec(ColorValue(r, g, b))));
}

void QuickCommandsTest::keyboardShortcuts_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("texts"); // from 100 in every channel
    QTest::addColumn<bool>("focusOnRed");
    const int none = Qt::NoModifier, shift = Qt::ShiftModifier;
    QTest::newRow("F6 sets black") << int{Qt::Key_F6} << none << GrayTexts(0) << true;
    QTest::newRow("F7 sets gray") << int{Qt::Key_F7} << none << GrayTexts(128) << true;
    QTest::newRow("F8 sets white") << int{Qt::Key_F8} << none << GrayTexts(255) << true;
    QTest::newRow("F2 steps red down") << int{Qt::Key_F2} << none << "96|100|100|60|64|64" << false;
    QTest::newRow("F3 steps green down")
        << int{Qt::Key_F3} << none << "100|96|100|64|60|64" << false;
    QTest::newRow("F4 steps blue down")
        << int{Qt::Key_F4} << none << "100|100|96|64|64|60" << false;
    QTest::newRow("Shift+F2 steps red up")
        << int{Qt::Key_F2} << shift << "112|100|100|70|64|64" << false;
    QTest::newRow("Shift+F3 steps green up")
        << int{Qt::Key_F3} << shift << "100|112|100|64|70|64" << false;
    QTest::newRow("Shift+F4 steps blue up")
        << int{Qt::Key_F4} << shift << "100|100|112|64|64|70" << false;
}

void QuickCommandsTest::keyboardShortcuts() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, texts);
    QFETCH(bool, focusOnRed);
    testing::SetSliders(f(), 100, 100, 100);
    f().txtDecimal->writeText(QStringLiteral("9"));
    f().cmdQuit->setFocus(Qt::TabFocusReason);

    QTest::keyClick(window_.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(testing::ChannelTexts(f()), texts);
    QCOMPARE(f().txtDecimal->text(), QString());
    const int r = f().sldR->channelValue(), g = f().sldG->channelValue(),
              b = f().sldB->channelValue();
    QCOMPARE(f().shpFG->fillColor(), ColorValue(r, g, b));
    QCOMPARE(f().lblFG->caption(), Caption(Rgb(r, g, b), Dec(ColorValue(r, g, b))));
    QCOMPARE(QApplication::focusWidget(),
             focusOnRed ? static_cast<QWidget*>(f().sldR) : f().cmdQuit);
}

void QuickCommandsTest::releaseOutsideDoesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::MouseButton>("button");
    for (const char* frame : {"fraBlk", "fraGry", "fraWht"}) {
        QTest::addRow("%s, left button", frame) << frame << Qt::LeftButton;
    }
    for (const char* label : {"Label1", "Label2", "Label3", "Label9", "Label10", "Label11"}) {
        QTest::addRow("%s, left button", label) << label << Qt::LeftButton;
    }
    QTest::addRow("Label11, right button") << "Label11" << Qt::RightButton;
}

void QuickCommandsTest::releaseOutsideDoesNothing() {
    QFETCH(QString, name);
    QFETCH(Qt::MouseButton, button);
    testing::SetSliders(f(), 100, 100, 100);
    f().txtDecimal->writeText(QStringLiteral("42"));
    f().cmdQuit->setFocus(Qt::TabFocusReason);
    const ChangeCounter changes(f());
    auto* w = control<QWidget>(name);

    // Pressed on the control, released beyond its bottom right corner: the control still gets
    // the release, as a mouse grab gives it, but it was not clicked.
    QTest::mousePress(w, button, {}, w->rect().center());
    QTest::mouseRelease(w, button, {}, w->rect().bottomRight() + QPoint(6, 6));

    QCOMPARE(changes.total(), 0);
    QCOMPARE(testing::ChannelTexts(f()), GrayTexts(100));
    QCOMPARE(f().txtDecimal->text(), QStringLiteral("42"));
    QCOMPARE(QApplication::focusWidget(), f().cmdQuit);
}

QTEST_MAIN(QuickCommandsTest)
#include "quick_commands_test.moc"
