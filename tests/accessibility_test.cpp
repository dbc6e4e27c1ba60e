// What a screen reader gets from the window: a plain-word name and a role for every control
// that a person reaches or acts on, values that follow the channels, and a press action on
// the controls that have no tab stop.
#include "tests/support/window_fixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

using namespace app;
using namespace form;

class AccessibilityTest : public testing::WindowTest {
    Q_OBJECT
    QAccessibleInterface* iface(const char* name) const {
        return QAccessible::queryAccessibleInterface(
            window_->findChild<QWidget*>(QString::fromLatin1(name)));
    }

private slots:

    void namesAndRoles_data();
    void namesAndRoles();
    void valuesFollowTheChannels();
    void summaryCaptionsAreReadAsTheirText();
    void shownTextIsSpoken_data();
    void shownTextIsSpoken();
    void pressActions_data();
    void pressActions();
};

void AccessibilityTest::namesAndRoles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    const int text = QAccessible::EditableText, slider = QAccessible::Slider,
              button = QAccessible::Button, radio = QAccessible::RadioButton;
    QTest::newRow("txtR") << "Red decimal value" << text;
    QTest::newRow("txtG") << "Green decimal value" << text;
    QTest::newRow("txtB") << "Blue decimal value" << text;
    QTest::newRow("txtRH") << "Red hexadecimal value" << text;
    QTest::newRow("txtGH") << "Green hexadecimal value" << text;
    QTest::newRow("txtBH") << "Blue hexadecimal value" << text;
    QTest::newRow("txtDecimal") << "Decimal color value" << text;
    QTest::newRow("sldR") << "Red" << slider;
    QTest::newRow("sldG") << "Green" << slider;
    QTest::newRow("sldB") << "Blue" << slider;
    QTest::newRow("optFG") << "Foreground" << radio;
    QTest::newRow("optBG") << "Background" << radio;
    QTest::newRow("cmdQuit") << "Quit" << button;
    QTest::newRow("fraBlk") << "Set to black" << button;
    QTest::newRow("fraGry") << "Set to gray" << button;
    QTest::newRow("fraWht") << "Set to white" << button;
    QTest::newRow("Label1") << "Round red down to nearest hex" << button;
    QTest::newRow("Label3") << "Round green down to nearest hex" << button;
    QTest::newRow("Label2") << "Round blue down to nearest hex" << button;
    QTest::newRow("Label11") << "Round red up to nearest hex" << button;
    QTest::newRow("Label9") << "Round green up to nearest hex" << button;
    QTest::newRow("Label10") << "Round blue up to nearest hex" << button;
    QTest::newRow("shpFG") << "Foreground preview" << int(QAccessible::Graphic);
    QTest::newRow("shpBG") << "Background preview" << int(QAccessible::Graphic);
    QTest::newRow("lblText") << "This is what text will look like" << int(QAccessible::StaticText);
}

void AccessibilityTest::namesAndRoles() {
    QFETCH(QString, name);
    QFETCH(int, role);
    QAccessibleInterface* a = iface(QTest::currentDataTag());
    QVERIFY(a);
    QCOMPARE(a->text(QAccessible::Name), name);
    QCOMPARE(int(a->role()), role);
    // Names are plain words: the tooltips keep their blanks, the names do not.
    QCOMPARE(name.trimmed(), name);
}

void AccessibilityTest::valuesFollowTheChannels() {
    QVERIFY(f().sldR->writeValue(128));
    QCOMPARE(iface("txtR")->text(QAccessible::Value), QStringLiteral("128"));
    QCOMPARE(iface("txtRH")->text(QAccessible::Value), QStringLiteral("80"));
    QCOMPARE(iface("sldR")->valueInterface()->currentValue().toInt(), 128);
    QVERIFY(iface("optFG")->state().checked);
    QVERIFY(!iface("optBG")->state().checked);
    QCOMPARE(iface("shpFG")->text(QAccessible::Description),
             QStringLiteral("Red 128, green 0, blue 0"));
    // A value set through the accessible interface runs the cascade like a drag does.
    iface("sldG")->valueInterface()->setCurrentValue(255);
    QCOMPARE(f().txtGH->text(), QStringLiteral("FF"));
    QCOMPARE(f().shpFG->fillColor(), color::ColorValue(128, 255, 0));
}

void AccessibilityTest::summaryCaptionsAreReadAsTheirText() {
    QCOMPARE(iface("lblFG")->text(QAccessible::Name), QStringLiteral("RGB ( 0, 0, 0 )\nDEC ( 0 )"));
    QCOMPARE(iface("lblBG")->text(QAccessible::Name),
             QStringLiteral("RGB ( 255, 255, 255 )\nDEC ( 16777215 )"));
    QVERIFY(!iface("lblFG")->text(QAccessible::Description).isEmpty());
}

void AccessibilityTest::shownTextIsSpoken_data() {
    QTest::addColumn<QString>("name");
    for (const ControlDescription& control : ControlDescriptions()) {
        // Every caption a person reads; a field's text is its value, not its name.
        const bool shown = control.kind == ControlKind::Label ||
                           control.kind == ControlKind::OptionButton ||
                           control.kind == ControlKind::CommandButton;
        if (shown) {
            QTest::newRow(control.name) << QString::fromLatin1(control.name);
        }
    }
}

// What the eye reads of a control, its name contains: the words count, not their spelling, so
// the access key's mark, case and the blanks that space out Q  u  i  t are dropped.
void AccessibilityTest::shownTextIsSpoken() {
    QFETCH(QString, name);
    QWidget* w = window_->findChild<QWidget*>(name);
    QVERIFY(w);
    const auto* label = qobject_cast<const QLabel*>(w);
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    QVERIFY(label || button);
    const auto words = [](QString text) {
        return text.remove(u'&').remove(QRegularExpression(QStringLiteral("\\s"))).toCaseFolded();
    };
    const QString shown = label ? label->text() : button->text();
    QVERIFY(!words(shown).isEmpty());
    const QString spoken = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    QVERIFY2(words(spoken).contains(words(shown)), qPrintable(spoken + " / " + shown));
}

void AccessibilityTest::pressActions_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("fraBlk") << "F6";
    QTest::newRow("fraGry") << "F7";
    QTest::newRow("fraWht") << "F8";
    QTest::newRow("Label1") << "F2";
    QTest::newRow("Label3") << "F3";
    QTest::newRow("Label2") << "F4";
    QTest::newRow("Label11") << "Shift+F2";
    QTest::newRow("Label9") << "Shift+F3";
    QTest::newRow("Label10") << "Shift+F4";
}

void AccessibilityTest::pressActions() {
    QFETCH(QString, key);
    QWidget* w = window_->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(w)->actionInterface();
    QVERIFY(actions);
    const QString press = QAccessibleActionInterface::pressAction();
    QCOMPARE(actions->actionNames(), QStringList{press});
    QCOMPARE(actions->keyBindingsForAction(press), QStringList{key});
    QVERIFY(w->accessibleDescription().endsWith(QStringLiteral("Shortcut: ") + key));

    // The action, the key and the mouse all raise the control's own event.
    auto* frame = qobject_cast<FrameControl*>(w);
    auto* label = qobject_cast<CaptionLabel*>(w);
    QSignalSpy raised =
        frame ? QSignalSpy(frame, &FrameControl::click) : QSignalSpy(label, &CaptionLabel::mouseUp);
    actions->doAction(press);
    QCOMPARE(raised.count(), 1);
    QTest::keySequence(window_.get(), QKeySequence(key));
    QCOMPARE(raised.count(), 2);
    // The keys work while a field is being typed into.
    f().txtR->setFocus(Qt::TabFocusReason);
    QTest::keySequence(window_.get(), QKeySequence(key));
    QCOMPARE(raised.count(), 3);
    if (label) {
        QCOMPARE(QApplication::focusWidget(), f().txtR); // the steps leave the focus alone
    }
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
