// The channel fields' input rules, driven with real key, mouse and focus events: entering a
// field selects its text, typed keys are filtered by the field's kind and clear the
// whole-color field, and a field left empty becomes "0".
#include "tests/support/window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QtTest>

using namespace app;
using namespace form;

namespace {

// Moves the focus with real Tab presses from Quit until it reaches the field.
void TabInto(TextField* field) {
    QWidget* start = field->window()->findChild<QWidget*>(QStringLiteral("cmdQuit"));
    start->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < 20 && QApplication::focusWidget() != field; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), field);
}

// A point left of the centred text, where a click puts the caret before the first digit.
QPoint LeftEdge(const TextField* field) {
    return {2, field->height() / 2};
}

QPoint InWindow(const QWidget* w, QPoint at) {
    return w->mapTo(w->window(), at);
}

// A click delivered through the window, as the platform delivers it.
void ClickAt(TextField* field, QPoint at) {
    QTest::mouseClick(field->window()->windowHandle(), Qt::LeftButton, {}, InWindow(field, at));
}

} // namespace

class InputRulesTest : public testing::WindowTest {
    Q_OBJECT
    TextField* field(const QString& name) const { return window_->findChild<TextField*>(name); }

private slots:

    void enteringSelectsTheWholeText_data();
    void enteringSelectsTheWholeText();
    void secondClickInTheFocusedFieldPlacesTheCaret();
    void focusingClickKeepsTheSelectionWhenTheMouseShakes();
    void keyFilter_data();
    void keyFilter();
    void pasteByCtrlVIsNotFiltered();
    void editingKeysAreNotFiltered();
    void aReplacedCodeTakesThePlaceOfTheSelection();
    void inputMethodCommits_data();
    void inputMethodCommits();
    void keyWithSeveralCharactersIsFilteredByCharacter();
    void everyTypedKeyClearsTheColorNumber_data();
    void everyTypedKeyClearsTheColorNumber();
    void keyTypedIntoTheColorNumberKeepsIt();
    void noLengthOrValueLimit_data();
    void noLengthOrValueLimit();
    void fieldLeftEmptyBecomesZero_data();
    void fieldLeftEmptyBecomesZero();
    void fieldLeftWithATextWritesNothing_data();
    void fieldLeftWithATextWritesNothing();
};

void InputRulesTest::enteringSelectsTheWholeText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("shown");
    QTest::newRow("decimal field by Tab") << "txtR"
                                          << "tab"
                                          << "128";
    QTest::newRow("decimal field by Shift+Tab") << "txtG"
                                                << "backtab"
                                                << "128";
    QTest::newRow("decimal field by a mouse click") << "txtR"
                                                    << "click"
                                                    << "128";
    QTest::newRow("hexadecimal field by Tab") << "txtBH"
                                              << "tab"
                                              << "80";
    QTest::newRow("hexadecimal field by a mouse click") << "txtGH"
                                                        << "click"
                                                        << "80";
}

void InputRulesTest::enteringSelectsTheWholeText() {
    QFETCH(QString, name);
    QFETCH(QString, how);
    QFETCH(QString, shown);
    testing::SetSliders(f(), 128, 128, 128);
    TextField* target = field(name);
    QCOMPARE(target->text(), shown);
    if (how == "tab") {
        TabInto(target);
    } else if (how == "backtab") {
        TabInto(target);
        QTest::keyClick(target, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), target);
    } else {
        f().cmdQuit->setFocus(Qt::OtherFocusReason);
        ClickAt(target, LeftEdge(target));
        QCOMPARE(QApplication::focusWidget(), target);
    }
    QCOMPARE(target->selectionStart(), 0);
    QCOMPARE(target->selectedText(), shown);
    QTest::keyClicks(target, "5");
    QCOMPARE(target->text(), QStringLiteral("5"));
}

void InputRulesTest::secondClickInTheFocusedFieldPlacesTheCaret() {
    testing::SetSliders(f(), 128, 0, 0);
    ClickAt(f().txtR, LeftEdge(f().txtR));
    QCOMPARE(f().txtR->selectedText(), QStringLiteral("128"));
    const int caret = f().txtR->cursorPositionAt(LeftEdge(f().txtR));
    QVERIFY(caret < 3); // somewhere the selection did not leave the caret
    ClickAt(f().txtR, LeftEdge(f().txtR));
    QVERIFY(!f().txtR->hasSelectedText());
    QCOMPARE(f().txtR->cursorPosition(), caret);
    QTest::keyClicks(f().txtR, "5");
    QCOMPARE(f().txtR->text(), QStringLiteral("128").insert(caret, u'5'));
}

void InputRulesTest::focusingClickKeepsTheSelectionWhenTheMouseShakes() {
    testing::SetSliders(f(), 128, 0, 0);
    QWindow* w = window_->windowHandle();
    const QPoint from = LeftEdge(f().txtR);
    const QPoint to = from + QPoint(22, 0); // over the middle digit
    QTest::mousePress(w, Qt::LeftButton, {}, InWindow(f().txtR, from));
    QCOMPARE(QApplication::focusWidget(), f().txtR);
    QTest::mouseMove(w, InWindow(f().txtR, to));
    QTest::mouseRelease(w, Qt::LeftButton, {}, InWindow(f().txtR, to));
    QCOMPARE(f().txtR->selectionStart(), 0);
    QCOMPARE(f().txtR->selectedText(), QStringLiteral("128"));
    // Once the field has the focus, the same gesture selects what it covers.
    QTest::mousePress(w, Qt::LeftButton, {}, InWindow(f().txtR, from));
    QTest::mouseMove(w, InWindow(f().txtR, to));
    QTest::mouseRelease(w, Qt::LeftButton, {}, InWindow(f().txtR, to));
    const int covered = f().txtR->cursorPositionAt(to);
    QVERIFY(covered > 0 && covered < 3);
    QCOMPARE(f().txtR->selectedText(), QStringLiteral("128").left(covered));
}

void InputRulesTest::keyFilter_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed"); // the key event's text
    QTest::addColumn<QString>("after"); // typed at the end of "12" (decimal) or "1F" (hex)
    QTest::addColumn<int>("returnPressed");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    const auto row = [](const char* tag, const char* name, Qt::Key key, const QString& typed,
                        const QString& after, int returnPressed = 0,
                        Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::newRow(tag) << name << int(key) << typed << after << returnPressed << modifiers;
    };
    // AltGr arrives as Ctrl+Alt on some keyboards; what it types is a character like any other.
    const auto altGr = [&row](const char* tag, const char* name, Qt::Key key, const QString& typed,
                              const QString& after) {
        row(tag, name, key, typed, after, 0, Qt::ControlModifier | Qt::AltModifier);
    };
    altGr("decimal: AltGr brace inserts nothing", "txtR", Qt::Key_BraceLeft, "{", "12");
    altGr("decimal: AltGr superscript two inserts nothing", "txtG", Qt::Key_twosuperior, "²", "12");
    altGr("hex: AltGr at sign inserted as typed", "txtRH", Qt::Key_At, "@", "1F@");
    altGr("hex: AltGr euro sign inserted as typed", "txtGH", Qt::Key_unknown, "€", "1F€");
    altGr("hex: AltGr letter becomes uppercase", "txtBH", Qt::Key_unknown, "ł", "1FŁ");
    row("decimal: x inserts nothing", "txtR", Qt::Key_X, "x", "12");
    row("decimal: minus inserts nothing", "txtG", Qt::Key_Minus, "-", "12");
    row("decimal: point inserts nothing", "txtB", Qt::Key_Period, ".", "12");
    row("decimal: blank inserts nothing", "txtR", Qt::Key_Space, " ", "12");
    row("decimal: uppercase A inserts nothing", "txtR", Qt::Key_A, "A", "12");
    row("decimal: accented letter inserts nothing", "txtR", Qt::Key_Eacute, "é", "12");
    row("decimal: character beyond 16 bits inserts nothing", "txtR", Qt::Key_unknown, "\U0001F600",
        "12");
    row("decimal: 7 inserts", "txtG", Qt::Key_7, "7", "127");
    row("decimal: Backspace deletes", "txtB", Qt::Key_Backspace, "\b", "1");
    row("decimal: Enter is cancelled", "txtR", Qt::Key_Return, "\r", "12");
    row("decimal: keypad Enter is cancelled", "txtR", Qt::Key_Enter, "\r", "12");
    row("hex: a becomes A", "txtRH", Qt::Key_A, "a", "1FA");
    row("hex: f becomes F", "txtGH", Qt::Key_F, "f", "1FF");
    row("hex: F stays F", "txtBH", Qt::Key_F, "F", "1FF");
    row("hex: g inserts nothing", "txtRH", Qt::Key_G, "g", "1F");
    row("hex: G inserts nothing", "txtGH", Qt::Key_G, "G", "1F");
    row("hex: z inserts nothing", "txtBH", Qt::Key_Z, "z", "1F");
    row("hex: Z inserts nothing", "txtRH", Qt::Key_Z, "Z", "1F");
    row("hex: 9 inserts", "txtRH", Qt::Key_9, "9", "1F9");
    row("hex: ampersand inserted as typed", "txtRH", Qt::Key_Ampersand, "&", "1F&");
    row("hex: minus inserted as typed", "txtGH", Qt::Key_Minus, "-", "1F-");
    row("hex: blank inserted as typed", "txtBH", Qt::Key_Space, " ", "1F ");
    row("hex: bracket inserted as typed", "txtRH", Qt::Key_BracketLeft, "[", "1F[");
    row("hex: point inserted as typed", "txtRH", Qt::Key_Period, ".", "1F.");
    row("hex: hash inserted as typed", "txtRH", Qt::Key_NumberSign, "#", "1F#");
    row("hex: brace above Z inserted as typed", "txtRH", Qt::Key_BraceLeft, "{", "1F{");
    row("hex: accented letter becomes uppercase", "txtRH", Qt::Key_Eacute, "é", "1FÉ");
    row("hex: letter whose uppercase leaves Latin-1", "txtRH", Qt::Key_ydiaeresis, "ÿ", "1FŸ");
    row("hex: fullwidth letter above 7FFF becomes uppercase", "txtRH", Qt::Key_unknown, "ａ",
        "1FＡ");
    row("hex: character beyond 16 bits inserted as typed", "txtRH", Qt::Key_unknown, "\U0001F600",
        "1F\U0001F600");
    row("hex: Backspace deletes", "txtGH", Qt::Key_Backspace, "\b", "1");
    row("hex: Enter passes", "txtBH", Qt::Key_Return, "\r", "1F", 1);
    row("hex: keypad Enter passes", "txtBH", Qt::Key_Enter, "\r", "1F", 1);
}

void InputRulesTest::keyFilter() {
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(int, returnPressed);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    TextField* target = field(name);
    const bool hex = name.endsWith(u'H');
    // Texts the fields' own handlers leave as they are, whatever is typed after them.
    testing::SetSliders(f(), hex ? 31 : 12, hex ? 31 : 12, hex ? 31 : 12);
    TabInto(target);
    QTest::keyClick(target, Qt::Key_End);
    QCOMPARE(target->text(), hex ? QStringLiteral("1F") : QStringLiteral("12"));
    f().txtDecimal->writeText(QStringLiteral("123"));
    QSignalSpy returns(target, &QLineEdit::returnPressed);
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(key), typed, modifiers);
    QCOMPARE(target->text(), after);
    QCOMPARE(returns.count(), returnPressed);
    // Every typed character, kept or cancelled, went through KeyPress.
    QCOMPARE(f().txtDecimal->text(), QString());
}

void InputRulesTest::pasteByCtrlVIsNotFiltered() {
    QGuiApplication::clipboard()->setText(QStringLiteral("xyz"));
    TabInto(f().txtR);
    QTest::keyClick(f().txtR, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f().txtR->text(), QStringLiteral("xyz"));
}

void InputRulesTest::editingKeysAreNotFiltered() {
    testing::SetSliders(f(), 12, 0, 0);
    f().txtDecimal->writeText(QStringLiteral("123"));
    TabInto(f().txtR);
    QTest::keyClick(f().txtR, Qt::Key_Home);
    QTest::keyClick(f().txtR, Qt::Key_Right);
    QTest::keyClick(f().txtR, Qt::Key_Delete);
    QCOMPARE(f().txtR->text(), QStringLiteral("1"));
    // Arrows, Home and Delete are no typed characters: the whole-color number stays.
    QCOMPARE(f().txtDecimal->text(), QStringLiteral("123"));
}

void InputRulesTest::aReplacedCodeTakesThePlaceOfTheSelection() {
    testing::SetSliders(f(), 31, 0, 0);
    TabInto(f().txtRH);
    QCOMPARE(f().txtRH->selectedText(), QStringLiteral("1F"));
    QTest::keyClicks(f().txtRH, "c");
    QCOMPARE(f().txtRH->text(), QStringLiteral("C"));
    QCOMPARE(f().sldR->channelValue(), 12);
}

void InputRulesTest::inputMethodCommits_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("after"); // committed at the end of "12" (decimal) or "1F" (hex)
    QTest::newRow("composed letter into a decimal field") << "txtR"
                                                          << "é"
                                                          << "12";
    QTest::newRow("digits and letters into a decimal field") << "txtG"
                                                             << "3x4"
                                                             << "1234";
    QTest::newRow("lowercase into a hexadecimal field") << "txtRH"
                                                        << "ab"
                                                        << "1FAB";
    QTest::newRow("letters beyond F into a hexadecimal field") << "txtBH"
                                                               << "gAz"
                                                               << "1FA";
    QTest::newRow("a line feed among hex digits is dropped") << "txtGH"
                                                             << "a\nb"
                                                             << "1FAB";
}

void InputRulesTest::inputMethodCommits() {
    QFETCH(QString, name);
    QFETCH(QString, commit);
    QFETCH(QString, after);
    TextField* target = field(name);
    const bool hex = name.endsWith(u'H');
    testing::SetSliders(f(), hex ? 31 : 12, hex ? 31 : 12, hex ? 31 : 12);
    f().txtDecimal->writeText(QStringLiteral("123"));
    TabInto(target);
    QTest::keyClick(target, Qt::Key_End);
    // What an input method sends once a character is composed.
    QInputMethodEvent event;
    event.setCommitString(commit);
    QApplication::sendEvent(target, &event);
    QCOMPARE(target->text(), after);
    QCOMPARE(f().txtDecimal->text(), QString());
}

void InputRulesTest::keyWithSeveralCharactersIsFilteredByCharacter() {
    testing::SetSliders(f(), 12, 0, 0);
    TabInto(f().txtR);
    QTest::keyClick(f().txtR, Qt::Key_End);
    QTest::sendKeyEvent(QTest::Click, f().txtR, Qt::Key_unknown, QStringLiteral("3y"),
                        Qt::NoModifier);
    QCOMPARE(f().txtR->text(), QStringLiteral("123"));
}

void InputRulesTest::everyTypedKeyClearsTheColorNumber_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::newRow("digit into txtR") << "txtR" << int(Qt::Key_4) << "4";
    QTest::newRow("cancelled letter into txtG") << "txtG" << int(Qt::Key_X) << "x";
    QTest::newRow("cancelled Enter in txtB") << "txtB" << int(Qt::Key_Return) << "\r";
    QTest::newRow("Backspace in txtR") << "txtR" << int(Qt::Key_Backspace) << "\b";
    QTest::newRow("hex digit into txtRH") << "txtRH" << int(Qt::Key_C) << "c";
    QTest::newRow("cancelled letter into txtGH") << "txtGH" << int(Qt::Key_G) << "g";
    QTest::newRow("Enter in txtBH") << "txtBH" << int(Qt::Key_Return) << "\r";
}

void InputRulesTest::everyTypedKeyClearsTheColorNumber() {
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(QString, typed);
    f().txtDecimal->writeText(QStringLiteral("123"));
    TextField* target = field(name);
    TabInto(target);
    QCOMPARE(f().txtDecimal->text(), QStringLiteral("123"));
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(key), typed, Qt::NoModifier);
    QCOMPARE(f().txtDecimal->text(), QString());
}

void InputRulesTest::keyTypedIntoTheColorNumberKeepsIt() {
    f().txtDecimal->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f().txtDecimal, Qt::Key_End);
    f().txtDecimal->writeText(QStringLiteral("12"));
    QTest::keyClicks(f().txtDecimal, "3");
    QCOMPARE(f().txtDecimal->text(), QStringLiteral("123"));
}

void InputRulesTest::noLengthOrValueLimit_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("keys");
    QTest::newRow("999 in a decimal field") << "txtR"
                                            << "999";
    QTest::newRow("FFF in a hexadecimal field") << "txtGH"
                                                << "FFF";
    QTest::newRow("twelve digits in a decimal field") << "txtB"
                                                      << "123456789012";
}

void InputRulesTest::noLengthOrValueLimit() {
    QFETCH(QString, name);
    QFETCH(QString, keys);
    TabInto(field(name));
    QTest::keyClicks(field(name), keys);
    QCOMPARE(field(name)->text(), keys);
}

void InputRulesTest::fieldLeftEmptyBecomesZero_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("channel"); // every channel before the field is emptied
    QTest::newRow("decimal red") << "txtR" << 77;
    QTest::newRow("decimal blue") << "txtB" << 77;
    // An emptied hexadecimal field reads as 0; only a channel at 0 already keeps it empty.
    QTest::newRow("hexadecimal green") << "txtGH" << 0;
}

void InputRulesTest::fieldLeftEmptyBecomesZero() {
    QFETCH(QString, name);
    QFETCH(int, channel);
    testing::SetSliders(f(), channel, channel, channel);
    TextField* target = field(name);
    TabInto(target);
    QTest::keyClick(target, Qt::Key_Backspace); // the whole text was selected
    QCOMPARE(target->text(), QString());
    QTest::keyClick(target, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != target);
    QCOMPARE(target->text(), QStringLiteral("0"));
    const int red = name.startsWith(QStringLiteral("txtR")) ? 0 : channel;
    const int green = name.startsWith(QStringLiteral("txtG")) ? 0 : channel;
    const int blue = name.startsWith(QStringLiteral("txtB")) ? 0 : channel;
    QCOMPARE(f().sldR->channelValue(), red);
    QCOMPARE(f().sldG->channelValue(), green);
    QCOMPARE(f().sldB->channelValue(), blue);
    QCOMPARE(testing::ChannelTexts(f()), QStringLiteral("%1|%2|%3|%4|%5|%6")
                                             .arg(red)
                                             .arg(green)
                                             .arg(blue)
                                             .arg(red, 0, 16)
                                             .arg(green, 0, 16)
                                             .arg(blue, 0, 16)
                                             .toUpper());
    QCOMPARE(f().shpFG->fillColor(), color::ColorValue(red, green, blue));
}

void InputRulesTest::fieldLeftWithATextWritesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("decimal field holding a blank") << "txtR"
                                                   << " ";
    QTest::newRow("decimal field holding 0") << "txtG"
                                             << "0";
    QTest::newRow("hexadecimal field holding a blank") << "txtBH"
                                                       << " ";
    QTest::newRow("hexadecimal field holding 0") << "txtRH"
                                                 << "0";
}

void InputRulesTest::fieldLeftWithATextWritesNothing() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    TextField* target = field(name);
    TabInto(target);
    if (target->text() != text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(target->text(), text);
    QSignalSpy changes(target, &TextField::change);
    QTest::keyClick(target, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != target);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(target->text(), text);
}

QTEST_MAIN(InputRulesTest)
#include "input_rules_test.moc"
