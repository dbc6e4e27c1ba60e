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

    // Another program takes the clipboard and behaves as mode says.
    void own(const QString& mode, const QString& text = QString(), int delayMs = 0) {
        owner_.kill();
        owner_.waitForFinished();
        owner_.start(QStringLiteral(RGB_CLIPBOARD_OWNER), {mode, text, QString::number(delayMs)});
        QVERIFY(owner_.waitForReadyRead(kReadEndsMs));
        QCOMPARE(owner_.readAllStandardOutput(), QByteArray("owned\n"));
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
            << "red" << color::ColorValue(255, 0, 0) << QString();
        // Refused at the first chunk: well within the time a read may take.
        QTest::newRow("10 MB of digits")
            << "incr-big"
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
        QCOMPARE(ShownNotice(*window_), QString());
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
        QCOMPARE(ShownNotice(*window_), QString());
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
