// Pasting from another program's X clipboard in the window on a real X server, with owners
// that hang, die, answer late or send by INCR (clipboard-owner): what the paste applies, what
// the notice says, a paste dropped when the window changed before the owner answered, and the
// preview menu's item, filled in once the read ends.
#include "app/plain_tool_tip.h"
#include "desktop/clipboard_color.h"
#include "desktop/clipboard_reader.h"
#include "tests/support/menus.h"
#include "tests/support/window_fixture.h"
#include "tests/support/window_state.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QProcess>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

using namespace app;
using testing::ShownNotice;

namespace {

// Longer than any read waits: the read itself gives up after 2 s.
constexpr int kReadEndsMs = 5000;

} // namespace

class ClipboardReadTest : public QObject {
    Q_OBJECT

    // Another program takes the clipboard (or the selection) and behaves as mode says.
    void own(const QString& mode, const QString& text = QString(), int delayMs = 0,
             const QString& selection = QStringLiteral("CLIPBOARD")) {
        owner_.kill();
        owner_.waitForFinished();
        owner_.start(QStringLiteral(RGB_CLIPBOARD_OWNER),
                     {mode, text, QString::number(delayMs), selection});
        QVERIFY(owner_.waitForReadyRead(kReadEndsMs));
        QCOMPARE(owner_.readAllStandardOutput(), QByteArray("owned\n"));
    }
    // The field has the focus, its text selected, as a click or Tab leaves it.
    form::TextField* focusField(const QString& name) {
        auto* field = window_->findChild<form::TextField*>(name);
        field->setFocus(Qt::TabFocusReason);
        return field;
    }
    void paste() {
        QTest::keyClick(window_->form().cmdQuit, Qt::Key_V,
                        Qt::ControlModifier | Qt::ShiftModifier);
    }

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != u"xcb") {
            QSKIP("needs the xcb platform on an X server");
        }
    }
    void init() {
        window_ = testing::OpenWindow();
        // The notices show only in the active window; with no window manager, it is asked for.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        testing::SetSliders(window_->form(), 1, 2, 3);
        window_->form().cmdQuit->setFocus(Qt::TabFocusReason);
    }
    void cleanup() {
        testing::ClosePopups();
        QToolTip::hideText();
        window_.reset();
        owner_.kill();
        owner_.waitForFinished();
    }

    void ownerThatDoesNotAnswerChangesNothing_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("hung, TARGETS answered") << "stall-targets";
        QTest::newRow("hung, nothing answered") << "stall-silent";
        QTest::newRow("dead after TARGETS") << "dead-targets";
        QTest::newRow("dead before TARGETS") << "dead-silent";
        QTest::newRow("dead mid-transfer") << "incr-dies";
    }
    void ownerThatDoesNotAnswerChangesNothing() {
        QFETCH(QString, mode);
        own(mode, QStringLiteral("#0A2B03"));
        const QStringList before = testing::WindowState(*window_);
        paste();
        QCOMPARE(testing::WindowState(*window_), before);
        QTRY_COMPARE_WITH_TIMEOUT(ShownNotice(*window_), desktop::ClipboardReader::NoAnswerReason(),
                                  kReadEndsMs);
        QCOMPARE(testing::WindowState(*window_), before);
    }

    void incrTransfers_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::int32_t>("color"); // the sliders' color afterwards
        QTest::addColumn<QString>("notice");
        QTest::newRow("a 3-byte color, a byte a chunk")
            << "incr"
            << "red" << color::ColorValue(255, 0, 0) << "Pasted #FF0000";
        // Refused at the first chunk: well within the time a read may take.
        QTest::newRow("10 MB of digits")
            << "incr-big"
            << "" << color::ColorValue(1, 2, 3) << desktop::TooLongReason();
        // Each chunk is short; together they are past 64 KiB.
        QTest::newRow("70 kB of digits, 4 KiB a chunk")
            << "incr-long"
            << "" << color::ColorValue(1, 2, 3) << desktop::TooLongReason();
    }
    void incrTransfers() {
        QFETCH(QString, mode);
        QFETCH(QString, text);
        QFETCH(std::int32_t, color);
        QFETCH(QString, notice);
        own(mode, text);
        paste();
        const int readMs = int(desktop::ClipboardReader::kTimeLimit.count() / 2);
        QTRY_COMPARE_WITH_TIMEOUT(testing::SliderColorOf(window_->form()), color, readMs);
        QTRY_COMPARE_WITH_TIMEOUT(ShownNotice(*window_), notice, readMs);
    }

    // The owner offers the color itself beside a text that reads as another color (#1A2B3D):
    // the paste takes the color data first.
    void colorDataComesBeforeTheText() {
        own(QStringLiteral("with-color"), QStringLiteral("hsl(210, 40%, 17%)"),
            color::ColorValue(26, 43, 60));
        paste();
        QTRY_COMPARE_WITH_TIMEOUT(testing::SliderColorOf(window_->form()),
                                  color::ColorValue(26, 43, 60), kReadEndsMs);
    }

    // Owners whose text is read all the same: one that answers no TARGETS, as older X programs
    // do, asked for its text by name, and one whose color data is no color.
    void textIsRead_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("no TARGETS: asked for UTF-8 text") << "no-targets";
        QTest::newRow("color data that is no color: the text") << "bad-color";
    }
    void textIsRead() {
        QFETCH(QString, mode);
        own(mode, QStringLiteral("#0A2B03"));
        paste();
        QTRY_COMPARE_WITH_TIMEOUT(testing::SliderColorOf(window_->form()),
                                  color::ColorValue(10, 43, 3), kReadEndsMs);
        QTRY_COMPARE(ShownNotice(*window_), QStringLiteral("Pasted #0A2B03"));
    }

    // The owner answers 600 ms after it is asked; before that the window changes.
    void pasteAfterAChangeIsDropped_data() {
        QTest::addColumn<bool>("switchTarget");
        QTest::addColumn<QString>("notice");
        QTest::newRow("target switched")
            << true
            << "The paste was dropped: the other color was chosen for editing while the "
               "clipboard was read";
        QTest::newRow("a channel edited")
            << false << "The paste was dropped: the color was edited while the clipboard was read";
    }
    void pasteAfterAChangeIsDropped() {
        QFETCH(bool, switchTarget);
        QFETCH(QString, notice);
        const form::Form& f = window_->form();
        own(QStringLiteral("slow"), QStringLiteral("#0A2B03"), 600);
        paste();
        if (switchTarget) {
            testing::ClickOption(f.optBG);
        } else {
            f.sldG->setFocus(Qt::TabFocusReason);
            QTest::keyClick(f.sldG, Qt::Key_Right);
        }
        const QStringList changed = testing::WindowState(*window_);
        QTRY_COMPARE_WITH_TIMEOUT(ShownNotice(*window_), notice, kReadEndsMs);
        QCOMPARE(testing::WindowState(*window_), changed);
    }

    // Texts as owners send them: with the NUL some count in, or only as text/plain.
    void textsAsOwnersSendThem_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("a NUL after a UTF8_STRING") << "with-nul";
        QTest::newRow("a NUL after a STRING") << "latin1-nul";
        QTest::newRow("text/plain alone") << "plain";
    }
    void textsAsOwnersSendThem() {
        QFETCH(QString, mode);
        own(mode, QStringLiteral("#123456"));
        paste();
        QTRY_COMPARE_WITH_TIMEOUT(testing::SliderColorOf(window_->form()),
                                  color::ColorValue(0x12, 0x34, 0x56), kReadEndsMs);
        QTRY_COMPARE(ShownNotice(*window_), QStringLiteral("Pasted #123456"));
    }

    // 200 pastes in about a second, each ending the read before it while the owner still sends
    // that read's chunks: the last read takes only its own bytes, whole.
    void eachReadTakesOnlyItsOwnBytes() {
        own(QStringLiteral("incr-slow"), QStringLiteral("#654321"), 200);
        int pastes = 0;
        QTimer pacer;
        connect(&pacer, &QTimer::timeout, this, [&] {
            if (++pastes == 200) {
                pacer.stop();
            }
            paste();
        });
        pacer.start(5);
        QTRY_COMPARE_WITH_TIMEOUT(pastes, 200, kReadEndsMs);
        QTRY_COMPARE_WITH_TIMEOUT(testing::SliderColorOf(window_->form()),
                                  color::ColorValue(0x65, 0x43, 0x21), kReadEndsMs);
        QTRY_COMPARE(ShownNotice(*window_), QStringLiteral("Pasted #654321"));
    }

    // Ctrl+V in a field inserts another program's text as the field's own paste did, over the
    // selection, with no input rule applied; the handlers then rewrite what they take.
    void fieldPasteAsBefore_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        const auto row = [](const char* tag, const char* field, const QString& pasted,
                            const QString& after) {
            QTest::newRow(tag) << QString::fromLatin1(field) << pasted << after;
        };
        row("decimal: an empty text empties the field", "txtR", "", "");
        row("decimal: a blank is kept", "txtR", " ", " ");
        row("decimal: a minus sign is kept", "txtR", "-5", "-5");
        row("decimal: letters after digits are kept", "txtR", "12abc", "12abc");
        row("decimal: a tab is kept", "txtR", "\t7", "\t7");
        row("decimal: blanks around digits go on rewrite", "txtR", "  42  ", "42");
        row("decimal: a value the slider refuses", "txtR", "300", "300");
        row("decimal: an emoji", "txtR", QStringLiteral("\U0001F600"),
            QStringLiteral("\U0001F600"));
        row("hexadecimal: a blank reads as 0", "txtRH", " ", "0");
        row("hexadecimal: blanks are dropped", "txtRH", "  42  ", "42");
        row("hexadecimal: lowercase stays as pasted", "txtRH", "12abc", "12abc");
        row("hexadecimal: a tab is dropped", "txtRH", "\t7", "7");
        row("hexadecimal: four F digits", "txtRH", "ffff", "ffff");
    }
    void fieldPasteAsBefore() {
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        own(QStringLiteral("prompt"), pasted);
        form::TextField* f = focusField(field);
        QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(f->text(), after, kReadEndsMs);
        QCOMPARE(ShownNotice(*window_), QString());
    }

    // The text comes once the owner answers; meanwhile the field is as it was.
    void fieldPasteWaitsForTheOwner_data() {
        QTest::addColumn<bool>("shiftInsert");
        QTest::newRow("Ctrl+V") << false;
        QTest::newRow("Shift+Insert") << true;
    }
    void fieldPasteWaitsForTheOwner() {
        QFETCH(bool, shiftInsert);
        own(QStringLiteral("slow"), QStringLiteral("77"), 300);
        form::TextField* f = focusField(QStringLiteral("txtG"));
        if (shiftInsert) {
            QTest::keyClick(f, Qt::Key_Insert, Qt::ShiftModifier);
        } else {
            QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(f->text(), QStringLiteral("2"));
        QTRY_COMPARE_WITH_TIMEOUT(f->text(), QStringLiteral("77"), kReadEndsMs);
        QCOMPARE(window_->form().sldG->channelValue(), 77);
    }

    // The middle button pastes the selection's text where it put the caret.
    void middleClickPastesTheSelection() {
        form::TextField* f = focusField(QStringLiteral("txtB"));
        own(QStringLiteral("slow"), QStringLiteral("8"), 300, QStringLiteral("PRIMARY"));
        QTest::mouseClick(f, Qt::MiddleButton, {}, f->rect().center());
        QCOMPARE(f->text(), QStringLiteral("3"));
        QTRY_COMPARE_WITH_TIMEOUT(f->text(), QStringLiteral("38"), kReadEndsMs);
    }

    void fieldPasteOfASilentOwnerChangesNothing_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("hung") << "stall-targets";
        QTest::newRow("dead") << "dead-targets";
    }
    void fieldPasteOfASilentOwnerChangesNothing() {
        QFETCH(QString, mode);
        own(mode, QStringLiteral("77"));
        form::TextField* f = focusField(QStringLiteral("txtR"));
        const QStringList before = testing::WindowState(*window_);
        QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(ShownNotice(*window_), desktop::ClipboardReader::NoAnswerReason(),
                                  kReadEndsMs);
        QCOMPARE(testing::WindowState(*window_), before);
    }

    // The owner answers 600 ms after it is asked; before that the field changes or is left.
    void fieldPasteAfterAChangeIsDropped_data() {
        QTest::addColumn<bool>("leave");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("notice");
        QTest::newRow("typed into") << false << "5"
                                    << "The paste was dropped: the field changed while the "
                                       "clipboard was read";
        QTest::newRow("left") << true << "1"
                              << "The paste was dropped: the field lost the focus while the "
                                 "clipboard was read";
    }
    void fieldPasteAfterAChangeIsDropped() {
        QFETCH(bool, leave);
        QFETCH(QString, after);
        QFETCH(QString, notice);
        own(QStringLiteral("slow"), QStringLiteral("77"), 600);
        form::TextField* f = focusField(QStringLiteral("txtR"));
        QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
        if (leave) {
            window_->form().cmdQuit->setFocus(Qt::TabFocusReason);
        } else {
            QTest::keyClick(f, Qt::Key_5);
        }
        QTRY_COMPARE_WITH_TIMEOUT(ShownNotice(*window_), notice, kReadEndsMs);
        QCOMPARE(f->text(), after);
    }

    // The field's menu opens at once, Paste enabled while another program holds the
    // clipboard; choosing it pastes once the owner answers.
    void fieldMenuPastesOnceTheOwnerAnswers() {
        own(QStringLiteral("slow"), QStringLiteral("77"), 300);
        form::TextField* f = focusField(QStringLiteral("txtR"));
        QContextMenuEvent request(QContextMenuEvent::Keyboard, f->rect().center(),
                                  f->mapToGlobal(f->rect().center()));
        QCoreApplication::sendEvent(f, &request);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QCOMPARE(menu->objectName(), QStringLiteral("qt_edit_menu"));
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
            paste = action->text().startsWith(QLineEdit::tr("&Paste")) ? action : paste;
        }
        QVERIFY(paste != nullptr && paste->isEnabled());
        paste->trigger();
        menu->close();
        QTRY_COMPARE_WITH_TIMEOUT(f->text(), QStringLiteral("77"), kReadEndsMs);
    }

    void newerPasteReplacesAPendingOne() {
        own(QStringLiteral("stall-silent"));
        paste();
        own(QStringLiteral("prompt"), QStringLiteral("#0A2B03"));
        paste();
        QTRY_COMPARE_WITH_TIMEOUT(testing::SliderColorOf(window_->form()),
                                  color::ColorValue(10, 43, 3), kReadEndsMs);
    }

    // Enabled while the owner has not answered, then told what it holds; choosing it pastes.
    void menuItemFillsInOnceTheReadEnds() {
        own(QStringLiteral("slow"), QStringLiteral("#0A2B03"), 300);
        QTest::keyClick(window_->form().cmdQuit, Qt::Key_F10, Qt::ShiftModifier);
        QMenu* menu = testing::OpenPreviewMenu();
        QVERIFY(menu != nullptr);
        QAction* item = testing::MenuItem(menu, QStringLiteral("Paste color"));
        QVERIFY(item != nullptr);
        QVERIFY(item->isEnabled());
        QCOMPARE(item->statusTip(), QString());
        const QString holds = QStringLiteral("The clipboard holds #0A2B03");
        QTRY_COMPARE_WITH_TIMEOUT(item->statusTip(), holds, kReadEndsMs);
        QCOMPARE(item->toolTip(), PlainToolTip(holds));
        QVERIFY(item->isEnabled());
        item->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(testing::SliderColorOf(window_->form()),
                                  color::ColorValue(10, 43, 3), kReadEndsMs);
    }

    void menuItemOfAHungOwner() {
        own(QStringLiteral("stall-targets"), QStringLiteral("#0A2B03"));
        QTest::keyClick(window_->form().cmdQuit, Qt::Key_F10, Qt::ShiftModifier);
        QMenu* menu = testing::OpenPreviewMenu();
        QVERIFY(menu != nullptr);
        QAction* item = testing::MenuItem(menu, QStringLiteral("Paste color"));
        QVERIFY(item != nullptr && item->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(item->statusTip(), desktop::ClipboardReader::NoAnswerReason(),
                                  kReadEndsMs);
    }

    // After the program's own copy its data is read at once, with no round trip.
    void ownCopyIsReadAtOnce() {
        const form::Form& f = window_->form();
        testing::SetSliders(f, 26, 43, 60);
        QTest::keyClick(f.cmdQuit, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(QGuiApplication::clipboard()->ownsClipboard());
        testing::SetSliders(f, 1, 2, 3);
        paste();
        QCOMPARE(testing::SliderColorOf(f), color::ColorValue(26, 43, 60));
    }

private:
    std::unique_ptr<ColorWindow> window_;
    QProcess owner_;
};

QTEST_MAIN(ClipboardReadTest)
#include "clipboard_read_test.moc"
