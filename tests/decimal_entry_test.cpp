// The whole-color field driven like a user does: digits typed into it, the focus moved on by
// Tab, Enter or a click, and the color read back from sliders, fields and preview.
#include "tests/support/box_closer.h"
#include "tests/support/window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace app;
using namespace form;
using color::ColorValue;
using testing::Caption;

namespace {

struct Channels {
    int r, g, b;
};

} // namespace

class DecimalEntryTest : public testing::WindowTest {
    Q_OBJECT

    // Into the field from Quit with Shift+Tab: Quit follows it in the tab order.
    void enterField() {
        f().cmdQuit->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(f().cmdQuit, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), f().txtDecimal);
    }
    void typeAndLeave(const QString& digits) {
        enterField();
        QTest::keyClicks(f().txtDecimal, digits);
        QTest::keyClick(f().txtDecimal, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f().cmdQuit);
    }
    void pasteAndLeave(const QString& text) {
        enterField();
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(f().txtDecimal, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f().txtDecimal->text(), text);
        QTest::keyClick(f().txtDecimal, Qt::Key_Tab);
    }
    // The color being edited as every view shows it; each view must agree.
    void verifyColor(Channels c) {
        const std::int32_t value = ColorValue(c.r, c.g, c.b);
        QCOMPARE(f().sldR->channelValue(), c.r);
        QCOMPARE(f().sldG->channelValue(), c.g);
        QCOMPARE(f().sldB->channelValue(), c.b);
        QCOMPARE(f().txtR->text(), QString::number(c.r));
        QCOMPARE(f().txtG->text(), QString::number(c.g));
        QCOMPARE(f().txtB->text(), QString::number(c.b));
        QCOMPARE(f().txtRH->text().toInt(nullptr, 16), c.r);
        QCOMPARE(f().txtGH->text().toInt(nullptr, 16), c.g);
        QCOMPARE(f().txtBH->text().toInt(nullptr, 16), c.b);
        QCOMPARE(f().shpFG->fillColor(), value);
        QCOMPARE(f().lblText->foreColor(), value);
    }

    void prepare() override { testing::SetSliders(f(), 10, 20, 30); }

private slots:

    void workedExamples_data();
    void workedExamples();
    void channelsArriveRedThenGreenThenBlue();
    void tellsItsByteOrder();
    void enterMovesOnAndApplies();
    void keysOtherThanDigitsInsertNothing_data();
    void keysOtherThanDigitsInsertNothing();
    void tooLargeShowsTheMessageAndEmptiesTheField_data();
    void tooLargeShowsTheMessageAndEmptiesTheField();
    void unreadableTextLeavesTheColor_data();
    void unreadableTextLeavesTheColor();
    void pastedTextWithBlanksApplies();
    void keyInAChannelFieldEmptiesTheNumber();
    void numberKeptAfterASliderMovesAndAppliedAgain();
    void backgroundTakesTheNumber();
    void emptyingActionWhileTheFieldHasTheFocus_data();
    void emptyingActionWhileTheFieldHasTheFocus();
    void windowDeletedWhileTheMessageIsOpen();
};

void DecimalEntryTest::workedExamples_data() {
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::newRow("16777215 is white") << "16777215" << 255 << 255 << 255;
    QTest::newRow("8421504 is gray") << "8421504" << 128 << 128 << 128;
    QTest::newRow("291 is 23 01 00 read from the right") << "291" << 35 << 1 << 0;
    QTest::newRow("65536 is the lowest blue") << "65536" << 0 << 0 << 1;
    QTest::newRow("255 is red") << "255" << 255 << 0 << 0;
    QTest::newRow("0 is black") << "0" << 0 << 0 << 0;
    QTest::newRow("leading zeros are read past") << "0000255" << 255 << 0 << 0;
    QTest::newRow("empty changes nothing") << "" << 10 << 20 << 30;
}

void DecimalEntryTest::workedExamples() {
    QFETCH(QString, digits);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    typeAndLeave(digits);
    verifyColor({r, g, b});
    QCOMPARE(f().txtDecimal->text(), digits);
    if (!digits.isEmpty()) {
        QCOMPARE(f().lblFG->caption(),
                 Caption(QStringLiteral("RGB ( %1, %2, %3 )").arg(r).arg(g).arg(b),
                         QStringLiteral("DEC ( %1 )").arg(ColorValue(r, g, b))));
    }
}

// The tooltip and the description tell where red goes, with an example the field bears out:
// 1715004, 0x1A2B3C, is red 60, green 43, blue 26.
void DecimalEntryTest::tellsItsByteOrder() {
    for (const QString& told :
         {f().txtDecimal->toolTip(), f().txtDecimal->accessibleDescription()}) {
        QVERIFY2(told.contains(u"Red + 256 × green + 65536 × blue"_qs), qPrintable(told));
        QVERIFY2(told.contains(u"1715004"_qs), qPrintable(told));
    }
    QVERIFY(f().txtDecimal->toolTip().contains(u"#3C2B1A"_qs));
    QVERIFY(f().txtDecimal->accessibleDescription().contains(u"red 60, green 43, blue 26"_qs));
    typeAndLeave(QStringLiteral("1715004"));
    verifyColor({60, 43, 26});
}

void DecimalEntryTest::channelsArriveRedThenGreenThenBlue() {
    QList<std::int32_t> fills;
    for (ChannelSlider* slider : {f().sldR, f().sldG, f().sldB}) {
        connect(slider, &ChannelSlider::change, this, [&] {
            if (fills.isEmpty() || fills.back() != f().shpFG->fillColor()) {
                fills.append(f().shpFG->fillColor());
            }
        });
    }
    typeAndLeave(QStringLiteral("8421504"));
    const QList<std::int32_t> expected{ColorValue(128, 20, 30), ColorValue(128, 128, 30),
                                       ColorValue(128, 128, 128)};
    QCOMPARE(fills, expected);
}

void DecimalEntryTest::enterMovesOnAndApplies() {
    QSignalSpy returns(f().txtDecimal, &QLineEdit::returnPressed);
    QSignalSpy quitClicks(f().cmdQuit, &QPushButton::clicked);
    enterField();
    QTest::keyClicks(f().txtDecimal, "255");
    QTest::keyClick(f().txtDecimal, Qt::Key_Return);
    // The Tab is queued: the Enter is handled completely before the focus moves.
    QCOMPARE(returns.count(), 1);
    QCOMPARE(QApplication::focusWidget(), f().txtDecimal);
    QCOMPARE(f().txtDecimal->text(), QStringLiteral("255"));
    QTRY_COMPARE(QApplication::focusWidget(), f().cmdQuit);
    verifyColor({255, 0, 0});
    QCOMPARE(f().txtDecimal->text(), QStringLiteral("255"));
    QCOMPARE(quitClicks.count(), 0);
    QVERIFY(window_->isVisible());
}

void DecimalEntryTest::keysOtherThanDigitsInsertNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after"); // typed at the end of "12"
    QTest::newRow("letter a") << int(Qt::Key_A) << "a"
                              << "12";
    QTest::newRow("letter Z") << int(Qt::Key_Z) << "Z"
                              << "12";
    QTest::newRow("hex digit F") << int(Qt::Key_F) << "F"
                                 << "12";
    QTest::newRow("blank") << int(Qt::Key_Space) << " "
                           << "12";
    QTest::newRow("minus sign") << int(Qt::Key_Minus) << "-"
                                << "12";
    QTest::newRow("plus sign") << int(Qt::Key_Plus) << "+"
                               << "12";
    QTest::newRow("point") << int(Qt::Key_Period) << "."
                           << "12";
    QTest::newRow("ampersand") << int(Qt::Key_Ampersand) << "&"
                               << "12";
    QTest::newRow("accented letter") << int(Qt::Key_Eacute) << "é"
                                     << "12";
    QTest::newRow("digit 9 goes in") << int(Qt::Key_9) << "9"
                                     << "129";
    QTest::newRow("Backspace deletes") << int(Qt::Key_Backspace) << "\b"
                                       << "1";
}

void DecimalEntryTest::keysOtherThanDigitsInsertNothing() {
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    enterField();
    QTest::keyClicks(f().txtDecimal, "12");
    QTest::sendKeyEvent(QTest::Click, f().txtDecimal, Qt::Key(key), typed, Qt::NoModifier);
    QCOMPARE(f().txtDecimal->text(), after);
    verifyColor({10, 20, 30}); // nothing applies before the field is left
}

void DecimalEntryTest::tooLargeShowsTheMessageAndEmptiesTheField_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("typed");   // otherwise pasted
    QTest::addColumn<bool>("byClick"); // left by a click into txtR, otherwise by Tab
    QTest::newRow("16777216 typed") << "16777216" << true << false;
    QTest::newRow("16777216 typed, left by a click") << "16777216" << true << true;
    QTest::newRow("twenty digits typed") << "99999999999999999999" << true << false;
    QTest::newRow("a fraction above white pasted") << "16777215.5" << false << false;
    QTest::newRow("an exponent pasted") << "1e9" << false << false;
    QTest::newRow("hexadecimal above white pasted") << "&H1000000" << false << false;
}

void DecimalEntryTest::tooLargeShowsTheMessageAndEmptiesTheField() {
    QFETCH(QString, text);
    QFETCH(bool, typed);
    QFETCH(bool, byClick);
    testing::BoxCloser closer(testing::BoxCloser::Stop::AfterFirstBox);
    enterField();
    if (typed) {
        QTest::keyClicks(f().txtDecimal, text);
    } else {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(f().txtDecimal, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(f().txtDecimal->text(), text);
    if (byClick) {
        QTest::mouseClick(f().txtR, Qt::LeftButton);
    } else {
        QTest::keyClick(f().txtDecimal, Qt::Key_Tab);
    }
    QCOMPARE(closer.closed().size(), 1);
    const testing::SeenBox seen = closer.closed().front();
    QVERIFY(seen.messageBox);
    QCOMPARE(seen.text, QStringLiteral("value too large"));
    QCOMPARE(seen.title, QString());
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(seen.buttonCount, 1);
    QVERIFY(seen.modal);
    // Wide enough for the title the window manager gives it, the program's name in a title
    // bar's bold face, beside the title bar's buttons.
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics title(bold);
    QVERIFY2(seen.width >= title.horizontalAdvance(QGuiApplication::applicationDisplayName()) +
                               4 * title.height(),
             qPrintable(QString::number(seen.width)));
    QCOMPARE(seen.parent.data(), static_cast<QWidget*>(window_.get()));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(f().txtDecimal->text(), QString());
    verifyColor({10, 20, 30});
    QCOMPARE(f().lblFG->caption(), Caption("RGB ( 10, 20, 30 )", "DEC ( 1971210 )"));
    // The window gets the activation back, and the focus is where it was going.
    QWidget* const destination = byClick ? static_cast<QWidget*>(f().txtR) : f().cmdQuit;
    QTRY_COMPARE(QApplication::focusWidget(), destination);
}

void DecimalEntryTest::unreadableTextLeavesTheColor_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("text"); // pasted, for "paste"
    QTest::newRow("Tab through the empty field") << "tab"
                                                 << "";
    QTest::newRow("Shift+Tab through the empty field") << "backtab"
                                                       << "";
    QTest::newRow("digits typed and deleted, then Tab") << "deleted"
                                                        << "";
    QTest::newRow("empty field left by a click into a channel field") << "click"
                                                                      << "";
    QTest::newRow("emptied by a write while focused, then left") << "written"
                                                                 << "";
    QTest::newRow("letters pasted") << "paste"
                                    << "abc";
    QTest::newRow("a negative number pasted") << "paste"
                                              << "-5";
    QTest::newRow("digits around a blank pasted") << "paste"
                                                  << "12 34";
    QTest::newRow("hexadecimal white pasted") << "paste"
                                              << "&HFFFFFF";
    QTest::newRow("only blanks pasted") << "paste"
                                        << "   ";
}

void DecimalEntryTest::unreadableTextLeavesTheColor() {
    QFETCH(QString, how);
    QFETCH(QString, text);
    QSignalSpy redWrites(f().txtRH, &TextField::change);
    QSignalSpy greenWrites(f().txtGH, &TextField::change);
    QSignalSpy blueWrites(f().txtBH, &TextField::change);
    const testing::BoxCloser closer;
    if (how == "paste") {
        pasteAndLeave(text);
    } else {
        enterField();
        if (how == "deleted") {
            QTest::keyClicks(f().txtDecimal, "255");
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(f().txtDecimal, Qt::Key_Backspace);
            }
        } else if (how == "written") {
            QTest::keyClicks(f().txtDecimal, "255");
            f().txtDecimal->writeText(QString());
        }
        QCOMPARE(f().txtDecimal->text(), QString());
        if (how == "backtab") {
            QTest::keyClick(f().txtDecimal, Qt::Key_Backtab);
        } else if (how == "click") {
            QTest::mouseClick(f().txtR, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), f().txtR);
        } else {
            QTest::keyClick(f().txtDecimal, Qt::Key_Tab);
        }
    }
    QVERIFY(QApplication::focusWidget() != f().txtDecimal);
    QCOMPARE(redWrites.count(), 0);
    QCOMPARE(greenWrites.count(), 0);
    QCOMPARE(blueWrites.count(), 0);
    verifyColor({10, 20, 30});
    QCOMPARE(f().txtDecimal->text(), text);
    QTest::qWait(0);
    QCOMPARE(closer.closedTexts(), QStringList());
}

void DecimalEntryTest::pastedTextWithBlanksApplies() {
    pasteAndLeave(QStringLiteral(" 65280 "));
    verifyColor({0, 255, 0});
    QCOMPARE(f().txtDecimal->text(), QStringLiteral(" 65280 "));
}

void DecimalEntryTest::keyInAChannelFieldEmptiesTheNumber() {
    typeAndLeave(QStringLiteral("255"));
    QCOMPARE(f().txtDecimal->text(), QStringLiteral("255"));
    QTest::mouseClick(f().txtG, Qt::LeftButton);
    QTest::keyClicks(f().txtG, "7");
    QCOMPARE(f().txtDecimal->text(), QString());
    verifyColor({255, 7, 0});
}

void DecimalEntryTest::numberKeptAfterASliderMovesAndAppliedAgain() {
    typeAndLeave(QStringLiteral("255"));
    f().sldG->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(f().sldG, Qt::Key_Right);
    }
    verifyColor({255, 3, 0});
    QCOMPARE(f().txtDecimal->text(), QStringLiteral("255"));
    enterField();
    QCOMPARE(f().txtDecimal->selectedText(), QStringLiteral("255"));
    QTest::keyClick(f().txtDecimal, Qt::Key_Tab);
    verifyColor({255, 0, 0});
    QCOMPARE(f().txtDecimal->text(), QStringLiteral("255"));
}

void DecimalEntryTest::backgroundTakesTheNumber() {
    QTest::mouseClick(f().optBG, Qt::LeftButton, {}, QPoint(8, f().optBG->height() / 2));
    QVERIFY(f().optBG->isChecked());
    const std::int32_t fgFill = f().shpFG->fillColor();
    const std::int32_t fgText = f().lblText->foreColor();
    const QString fgCaption = f().lblFG->caption();
    typeAndLeave(QStringLiteral("8421504"));
    QCOMPARE(f().shpBG->fillColor(), 8421504);
    QCOMPARE(f().lblBG->caption(), Caption("RGB ( 128, 128, 128 )", "DEC ( 8421504 )"));
    QCOMPARE(f().shpFG->fillColor(), fgFill);
    QCOMPARE(f().lblText->foreColor(), fgText);
    QCOMPARE(f().lblFG->caption(), fgCaption);
}

void DecimalEntryTest::emptyingActionWhileTheFieldHasTheFocus_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    // Each action empties the field it leaves with the focus or without; leaving the emptied
    // field afterwards must not turn the color black.
    QTest::newRow("white swatch clicked") << "fraWht" << 255 << 255 << 255;
    QTest::newRow("gray swatch clicked") << "fraGry" << 128 << 128 << 128;
    QTest::newRow("red stepped up, then Tab") << "Label11" << 16 << 20 << 30;
    QTest::newRow("blue stepped down, then Tab") << "Label2" << 10 << 20 << 16;
}

void DecimalEntryTest::emptyingActionWhileTheFieldHasTheFocus() {
    QFETCH(QString, action);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    enterField();
    QTest::keyClicks(f().txtDecimal, "65280");
    QWidget* target = window_->findChild<QWidget*>(action);
    // Through the window, so the click lands where a person's would and moves the focus.
    const QPoint at = target->mapTo(window_.get(), target->rect().center());
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(f().txtDecimal->text(), QString());
    if (QApplication::focusWidget() == f().txtDecimal) {
        QTest::keyClick(f().txtDecimal, Qt::Key_Tab);
    }
    verifyColor({r, g, b});
}

void DecimalEntryTest::windowDeletedWhileTheMessageIsOpen() {
    // The box's owner is deleted while the box waits for the user, as Qt's own dialog tests do
    // it: from a timer while exec() runs. Neither the box nor the handler may touch the window
    // afterwards (the sanitizer build sees any such touch).
    QPointer<QWidget> box;
    std::function<void()> deleteOnceShown = [&] {
        if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box = shown;
            window_.reset();
        } else {
            QTimer::singleShot(0, deleteOnceShown);
        }
    };
    enterField();
    QTest::keyClicks(f().txtDecimal, "16777216");
    QTimer::singleShot(0, deleteOnceShown);
    // Raised the way the field raises it on a focus move, without Qt's own focus change on the
    // stack, which cannot outlive its widget.
    emit f().txtDecimal->lostFocus();
    QVERIFY(window_ == nullptr);
    QVERIFY(box.isNull());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

QTEST_MAIN(DecimalEntryTest)
#include "decimal_entry_test.moc"
