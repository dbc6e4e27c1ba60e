// Switching the color being edited between Foreground and Background: what is saved from the
// fields, what is written back into them, and what the nested field handlers recolor.
#include "tests/support/cascade_recorder.h"
#include "tests/support/change_depth.h"
#include "tests/support/window_fixture.h"

#include <QClipboard>
#include <QSignalSpy>
#include <QtTest>

using namespace app;
using namespace form;
using color::ColorValue;
using editor::SavedTriple;
using testing::Caption;
using testing::ChangeDepth;
using testing::ClickOption;
using testing::Dec;
using testing::Rgb;

namespace {

QString Triple(const SavedTriple& t) {
    return QStringLiteral("%1,%2,%3").arg(t[0]).arg(t[1]).arg(t[2]);
}

QString Shown(const QString& caption) {
    return QString(caption).replace(QStringLiteral("\r\n"), QStringLiteral(" / "));
}

// One line about everything a switch may touch, so a whole sequence compares at once.
QString Describe(const QString& event, const QString& decimal, const SavedTriple& savedFG,
                 const SavedTriple& savedBG, int firstBG, int oval, int text,
                 const QString& fgCaption, int rect, const QString& bgCaption) {
    return QStringLiteral("%1: decimal '%2' savedFG %3 savedBG %4 firstBG %5 | oval %6 text %7 "
                          "[%8] | rect %9 [%10]")
        .arg(event, decimal, Triple(savedFG), Triple(savedBG))
        .arg(firstBG)
        .arg(oval)
        .arg(text)
        .arg(Shown(fgCaption))
        .arg(rect)
        .arg(Shown(bgCaption));
}

QString DescribeWindow(const QString& event, const ColorWindow& w) {
    const Form& f = w.form();
    const editor::TargetState& s = w.targetState();
    return Describe(event, f.txtDecimal->text(), s.savedFG, s.savedBG, s.firstBG,
                    f.shpFG->fillColor(), f.lblText->foreColor(), f.lblFG->caption(),
                    f.shpBG->fillColor(), f.lblBG->caption());
}

// Describes the window each time a write of the switch itself has run its Change handler;
// the nested writes of the handlers are left out.
class SwitchSteps : public QObject {
public:
    explicit SwitchSteps(const ColorWindow& window) {
        const Form& f = window.form();
        for (TextField* field : {f.txtDecimal, f.txtR, f.txtG, f.txtB}) {
            connect(field, &TextField::change, this, [this, field, &window] {
                if (ChangeDepth::current() == 1) {
                    steps.append(DescribeWindow(field->objectName(), window));
                }
            });
        }
    }
    QStringList steps;
};

} // namespace

class TargetSwitchTest : public testing::WindowTest {
    Q_OBJECT
    const editor::TargetState& state() const { return window_->targetState(); }

private slots:

    void twoSwitchesThereAndBack();
    void switchWithNothingToChange_data();
    void switchWithNothingToChange();
    void savedValues_data();
    void savedValues();
    void unusableSavedValueGivesWayToALaterChannel();
    void clickOnTheSelectedButtonRunsNothing_data();
    void clickOnTheSelectedButtonRunsNothing();
    void clickAnywhereInTheBox_data();
    void clickAnywhereInTheBox();
    void arrowKeysSwitchToo();
};

void TargetSwitchTest::twoSwitchesThereAndBack() {
    const QString white = Caption(Rgb(255, 255, 255), Dec(16777215));
    QCOMPARE(f().shpFG->fillColor(), 0);
    QCOMPARE(f().shpBG->fillColor(), ColorValue(255, 255, 255));
    QCOMPARE(f().lblBG->caption(), white);
    QCOMPARE(state().firstBG, -1);

    QVERIFY(f().sldR->writeValue(200));
    const QString red200 = Caption(Rgb(200, 0, 0), Dec(200));
    QCOMPARE(testing::ChannelTexts(f()), QStringLiteral("200|0|0|C8|0|0"));
    QCOMPARE(f().shpFG->fillColor(), 200);
    QCOMPARE(f().lblText->foreColor(), 200);
    QCOMPARE(f().lblFG->caption(), red200);

    // To the background for the first time: it starts white, one channel after the other.
    f().txtDecimal->writeText(QStringLiteral("4711"));
    {
        SwitchSteps steps(*window_);
        testing::CascadeRecorder cascade(f());
        ClickOption(f().optBG);
        const SavedTriple none{0, 0, 0}, fg{200, 0, 0};
        const QStringList expected{
            Describe("txtDecimal", "", none, none, -1, 200, 200, red200, 16777215, white),
            Describe("txtR", "", fg, none, -1, 200, 200, red200, 255,
                     Caption(Rgb(255, 0, 0), Dec(255))),
            Describe("txtG", "", fg, none, -1, 200, 200, red200, 65535,
                     Caption(Rgb(255, 255, 0), Dec(65535))),
            Describe("txtB", "", fg, none, -1, 200, 200, red200, 16777215, white),
        };
        QCOMPARE(steps.steps, expected);
        // Each write moves its slider, whose handler rewrites the hexadecimal field.
        QCOMPARE(cascade.trace(),
                 QStringLiteral(">>txtRH >sldR txtR >>txtGH >sldG txtG >>txtBH >sldB txtB "));
    }
    QCOMPARE(state().firstBG, 0);
    QVERIFY(f().optBG->isChecked());
    QVERIFY(!f().optFG->isChecked());
    QCOMPARE(f().sldR->channelValue(), 255);
    QCOMPARE(f().sldG->channelValue(), 255);
    QCOMPARE(f().sldB->channelValue(), 255);
    QCOMPARE(testing::ChannelTexts(f()), QStringLiteral("255|255|255|FF|FF|FF"));
    QCOMPARE(f().shpBG->fillColor(), ColorValue(255, 255, 255));
    QCOMPARE(f().lblBG->caption(), white);
    QCOMPARE(f().shpFG->fillColor(), 200);
    QCOMPARE(f().lblText->foreColor(), 200);
    QCOMPARE(f().lblFG->caption(), red200);

    QVERIFY(f().sldB->writeValue(0));
    const QString yellow = Caption(Rgb(255, 255, 0), Dec(65535));
    QCOMPARE(f().shpBG->fillColor(), 65535);
    QCOMPARE(f().lblBG->caption(), yellow);

    // Back to the foreground: the background is saved and the foreground's channels return.
    f().txtDecimal->writeText(QStringLiteral("65535"));
    {
        SwitchSteps steps(*window_);
        testing::CascadeRecorder cascade(f());
        ClickOption(f().optFG);
        const SavedTriple fg{200, 0, 0}, none{0, 0, 0}, bg{255, 255, 0};
        const QStringList expected{
            Describe("txtDecimal", "", fg, none, 0, 200, 200, red200, 65535, yellow),
            Describe("txtR", "", fg, bg, 0, ColorValue(200, 255, 0), ColorValue(200, 255, 0),
                     Caption(Rgb(200, 255, 0), Dec(ColorValue(200, 255, 0))), 65535, yellow),
            // Blue already reads 0, so its write changes nothing and runs no handler.
            Describe("txtG", "", fg, bg, 0, 200, 200, red200, 65535, yellow),
        };
        QCOMPARE(steps.steps, expected);
        QCOMPARE(cascade.trace(), QStringLiteral(">>txtRH >sldR txtR >>txtGH >sldG txtG "));
    }
    QVERIFY(f().optFG->isChecked());
    QCOMPARE(testing::ChannelTexts(f()), QStringLiteral("200|0|0|C8|0|0"));
    QCOMPARE(f().shpFG->fillColor(), 200);
    QCOMPARE(f().lblText->foreColor(), 200);
    QCOMPARE(f().lblFG->caption(), red200);
    QCOMPARE(f().shpBG->fillColor(), 65535);
    QCOMPARE(f().lblBG->caption(), yellow);

    // The background is no longer new: it comes back as it was left, not white.
    ClickOption(f().optBG);
    QCOMPARE(testing::ChannelTexts(f()), QStringLiteral("255|255|0|FF|FF|0"));
    QCOMPARE(f().shpBG->fillColor(), 65535);
    QCOMPARE(f().lblBG->caption(), yellow);
    QCOMPARE(Triple(state().savedFG), QStringLiteral("200,0,0"));
    QCOMPARE(state().firstBG, 0);
}

void TargetSwitchTest::switchWithNothingToChange_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("savedFG");
    QTest::addColumn<QString>("savedBG");
    // The new background's white is already in a white foreground's fields.
    QTest::newRow("first switch to the background from white") << "background"
                                                               << "255,255,255"
                                                               << "0,0,0";
    QTest::newRow("back to a foreground of the background's color") << "foreground"
                                                                    << "10,20,30"
                                                                    << "10,20,30";
    QTest::newRow("back to a background of the foreground's color") << "background again"
                                                                    << "10,20,30"
                                                                    << "10,20,30";
}

void TargetSwitchTest::switchWithNothingToChange() {
    QFETCH(QString, target);
    QFETCH(QString, savedFG);
    QFETCH(QString, savedBG);
    if (target == "background") {
        testing::SetSliders(f(), 255, 255, 255);
    } else {
        testing::SetSliders(f(), 10, 20, 30);
        ClickOption(f().optBG);
        testing::SetSliders(f(), 10, 20, 30);
        if (target == "background again") {
            ClickOption(f().optFG);
        }
    }
    const QString before = testing::ChannelTexts(f());
    f().txtDecimal->writeText(QStringLiteral("123"));
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (TextField* field : {f().txtR, f().txtG, f().txtB, f().txtRH, f().txtGH, f().txtBH}) {
        spies.append(std::make_shared<QSignalSpy>(field, &TextField::change));
    }
    for (ChannelSlider* slider : {f().sldR, f().sldG, f().sldB}) {
        spies.append(std::make_shared<QSignalSpy>(slider, &ChannelSlider::change));
    }

    ClickOption(target == "foreground" ? f().optFG : f().optBG);

    for (const auto& spy : spies) {
        QCOMPARE(spy->count(), 0);
    }
    QCOMPARE(f().txtDecimal->text(), QString());
    QCOMPARE(testing::ChannelTexts(f()), before);
    QCOMPARE(Triple(state().savedFG), savedFG);
    QCOMPARE(Triple(state().savedBG), savedBG);
    QCOMPARE(state().firstBG, 0);
}

void TargetSwitchTest::savedValues_data() {
    QTest::addColumn<QString>("side"); // the color whose field is left with the text
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("saved");
    QTest::addColumn<QString>("writtenBack");
    const auto row = [](const char* tag, const char* side, const char* text, int saved,
                        const char* back) {
        QTest::newRow(tag) << side << text << saved << back;
    };
    // Red's slider is at 7 already, so "07" is not rewritten before the switch.
    row("a leading zero", "foreground", "07", 7, "7");
    row("a half rounds to the even 12", "foreground", "12.5", 12, "12");
    row("a half rounds to the even 14", "foreground", "13.5", 14, "14");
    row("words after the number", "foreground", "42 apples", 42, "42");
    row("no number at all", "foreground", "red", 0, "0");
    row("an empty field", "foreground", "", 0, "0");
    row("a negative value", "foreground", "-5", -5, "-5");
    row("four hex digits are 16-bit two's complement", "foreground", "&HFFFF", -1, "-1");
    row("above the 16-bit range", "foreground", "99999", 32767, "32767");
    row("just above the 16-bit range after rounding", "foreground", "32767.5", 32767, "32767");
    row("below the 16-bit range", "foreground", "-99999", -32768, "-32768");
    row("too large for a double", "foreground", "1E400", 32767, "32767");
    row("too small for a double", "foreground", "-1E400", -32768, "-32768");
    row("a hex run too long to read", "foreground", "&H123456789", 0, "0");
    row("above the range in the background", "background", "99999", 32767, "32767");
    row("below the range in the background", "background", "-1E400", -32768, "-32768");
    row("a half in the background", "background", "13.5", 14, "14");
}

void TargetSwitchTest::savedValues() {
    QFETCH(QString, side);
    QFETCH(QString, text);
    QFETCH(int, saved);
    QFETCH(QString, writtenBack);
    // Green and blue are 255 in both colors, so switching back writes only red's text and no
    // later channel's handler rewrites it from the slider.
    testing::SetSliders(f(), 7, 255, 255);
    const bool background = side == "background";
    if (background) {
        ClickOption(f().optBG);
        QVERIFY(f().sldR->writeValue(7));
    }
    QVERIFY(testing::PasteOver(f().txtR, text));
    QCOMPARE(f().txtR->text(), text);

    ClickOption(background ? f().optFG : f().optBG);
    const SavedTriple& triple = background ? state().savedBG : state().savedFG;
    QCOMPARE(Triple(triple), QStringLiteral("%1,255,255").arg(saved));

    ClickOption(background ? f().optBG : f().optFG);
    QCOMPARE(f().txtR->text(), writtenBack);
}

void TargetSwitchTest::unusableSavedValueGivesWayToALaterChannel() {
    QVERIFY(testing::PasteOver(f().txtR, QStringLiteral("99999")));
    QCOMPARE(f().sldR->channelValue(), 0);
    ClickOption(f().optBG);
    QCOMPARE(Triple(state().savedFG), QStringLiteral("32767,0,0"));

    QStringList redTexts;
    connect(f().txtR, &TextField::change, this, [&] { redTexts.append(f().txtR->text()); });
    ClickOption(f().optFG);
    // The slider refuses 32767 and keeps the background's 255; moving green then rewrites
    // the red field from that slider.
    QCOMPARE(redTexts, (QStringList{"32767", "255"}));
    QCOMPARE(testing::ChannelTexts(f()), QStringLiteral("255|0|0|FF|0|0"));
    QCOMPARE(f().shpFG->fillColor(), 255);
    QCOMPARE(f().lblFG->caption(), Caption(Rgb(255, 0, 0), Dec(255)));
}

void TargetSwitchTest::clickOnTheSelectedButtonRunsNothing_data() {
    QTest::addColumn<bool>("background");
    QTest::newRow("Foreground while editing the foreground") << false;
    QTest::newRow("Background while editing the background") << true;
}

void TargetSwitchTest::clickOnTheSelectedButtonRunsNothing() {
    QFETCH(bool, background);
    if (background) {
        ClickOption(f().optBG);
    }
    testing::SetSliders(f(), 10, 20, 30);
    f().txtDecimal->writeText(QStringLiteral("99"));
    const editor::TargetState before = state();
    QSignalSpy decimal(f().txtDecimal, &TextField::change);
    QSignalSpy red(f().txtR, &TextField::change);

    ClickOption(background ? f().optBG : f().optFG);

    QCOMPARE(f().optBG->isChecked(), background);
    QCOMPARE(decimal.count(), 0);
    QCOMPARE(red.count(), 0);
    QCOMPARE(f().txtDecimal->text(), QStringLiteral("99"));
    QCOMPARE(Triple(state().savedFG), Triple(before.savedFG));
    QCOMPARE(Triple(state().savedBG), Triple(before.savedBG));
    QCOMPARE(state().firstBG, before.firstBG);
}

void TargetSwitchTest::clickAnywhereInTheBox_data() {
    QTest::addColumn<bool>("background"); // the button clicked
    QTest::addColumn<QPointF>("twips");   // where, on the window
    QTest::addColumn<QString>("texts");   // the channel fields afterwards
    const QString white = QStringLiteral("255|255|255|FF|FF|FF");
    const QString black = QStringLiteral("0|0|0|0|0|0");
    // The boxes run from 7320 to 9720 twips, far right of the captions.
    QTest::newRow("Background at its right end") << true << QPointF(9700, 1860) << white;
    QTest::newRow("Background at its bottom right") << true << QPointF(9700, 2025) << white;
    QTest::newRow("Foreground at its right end") << false << QPointF(9700, 780) << black;
    QTest::newRow("Foreground at its top right") << false << QPointF(9700, 615) << black;
}

void TargetSwitchTest::clickAnywhereInTheBox() {
    QFETCH(bool, background);
    QFETCH(QPointF, twips);
    QFETCH(QString, texts);
    OptionButton* clicked = background ? f().optBG : f().optFG;
    OptionButton* other = background ? f().optFG : f().optBG;
    if (!background) {
        ClickOption(f().optBG); // so that Foreground has something to switch back from
    }
    const QPoint at =
        clicked->mapFrom(window_.get(), QPoint(TwipsToPixels(twips.x()), TwipsToPixels(twips.y())));
    QVERIFY(clicked->rect().contains(at));
    QSignalSpy raised(clicked, &OptionButton::optionClick);
    QSignalSpy otherRaised(other, &OptionButton::optionClick);

    QTest::mouseClick(clicked, Qt::LeftButton, {}, at);
    QVERIFY(clicked->isChecked());
    QVERIFY(!other->isChecked());
    QCOMPARE(raised.count(), 1);
    QCOMPARE(otherRaised.count(), 0);
    QCOMPARE(testing::ChannelTexts(f()), texts);
    // The selected one clicked there again raises nothing.
    QTest::mouseClick(clicked, Qt::LeftButton, {}, at);
    QVERIFY(clicked->isChecked());
    QCOMPARE(raised.count(), 1);
}

void TargetSwitchTest::arrowKeysSwitchToo() {
    QVERIFY(f().sldG->writeValue(90));
    f().optFG->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f().optFG, Qt::Key_Down);
    QVERIFY(f().optBG->isChecked());
    QCOMPARE(Triple(state().savedFG), QStringLiteral("0,90,0"));
    QCOMPARE(state().firstBG, 0);
    QCOMPARE(testing::ChannelTexts(f()), QStringLiteral("255|255|255|FF|FF|FF"));

    QVERIFY(f().sldB->writeValue(40));
    QTest::keyClick(f().optBG, Qt::Key_Up);
    QVERIFY(f().optFG->isChecked());
    QCOMPARE(Triple(state().savedBG), QStringLiteral("255,255,40"));
    QCOMPARE(testing::ChannelTexts(f()), QStringLiteral("0|90|0|0|5A|0"));
    QCOMPARE(f().shpFG->fillColor(), ColorValue(0, 90, 0));
    QCOMPARE(f().shpBG->fillColor(), ColorValue(255, 255, 40));
}

QTEST_MAIN(TargetSwitchTest)
#include "target_switch_test.moc"
