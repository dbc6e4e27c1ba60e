// Whole colors in and out: copying the color being edited, pasting one from the clipboard
// through the window's own handlers, a refused paste, the notice that tells either, and the
// preview menu with the keys and clicks that open and close it.
#include "app/notice_label.h"
#include "app/plain_tool_tip.h"
#include "color/notation_parse.h"
#include "tests/support/menus.h"
#include "tests/support/window_fixture.h"
#include "tests/support/window_state.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

using namespace app;
using namespace form;
using testing::ClickOption;
using testing::ClosePopups;
using testing::MenuItem;
using testing::NoticeWidget;
using testing::OpenPopup;
using testing::OpenPreviewMenu;
using testing::RightClickAt;
using testing::ShownNotice;

namespace {

constexpr auto kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// The window's visible controls other than shown that shown overlaps.
QStringList ControlsUnder(const QWidget& window, const QWidget& shown) {
    const QRect onScreen(shown.mapToGlobal(QPoint()), shown.size());
    QStringList names;
    for (const QWidget* c : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (c != &shown && c->isVisible() &&
            QRect(c->mapToGlobal(QPoint()), c->size()).intersects(onScreen)) {
            names << c->objectName();
        }
    }
    return names;
}

enum class Focus { Quit, ChannelField, RefusedChannel, AfterColorNumber, DecimalField, Slider };

// The color the paste tests put on the clipboard, and its number.
constexpr int kPastedR = 10, kPastedG = 43, kPastedB = 3;
constexpr auto kPastedNumber = "207626";

// Brings a window to the state a test row starts from: the target, a color, and the focus,
// with a half-typed channel field, digits waiting in txtDecimal, or the pasted color already
// in place but shown by texts no slider wrote: a pasted 300 the slider refused, or the
// two-digit pairs of a color number.
void Prepare(ColorWindow& w, bool background, Focus focus) {
    const Form& f = w.form();
    if (background) {
        ClickOption(f.optBG);
    }
    if (focus == Focus::RefusedChannel || focus == Focus::AfterColorNumber) {
        testing::SetSliders(f, kPastedR, kPastedG, kPastedB);
    } else {
        testing::SetSliders(f, 200, 10, 5);
    }
    switch (focus) {
    case Focus::Quit:
        f.cmdQuit->setFocus(Qt::TabFocusReason);
        break;
    case Focus::ChannelField:
        f.txtR->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(f.txtR, QStringLiteral("7"));
        break;
    case Focus::RefusedChannel:
        QVERIFY(testing::PasteOver(f.txtR, QStringLiteral("300")));
        break;
    case Focus::AfterColorNumber:
        f.txtDecimal->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(f.txtDecimal, QString::fromLatin1(kPastedNumber));
        f.cmdQuit->setFocus(Qt::TabFocusReason);
        QCOMPARE(f.txtRH->text(), QStringLiteral("0A"));
        break;
    case Focus::DecimalField:
        f.txtDecimal->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(f.txtDecimal, QStringLiteral("123"));
        break;
    case Focus::Slider:
        f.sldG->setFocus(Qt::TabFocusReason);
        break;
    }
}

} // namespace

class ColorTransferTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        window_ = testing::OpenWindow();
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() {
        ClosePopups();
        QCoreApplication::processEvents();
        QToolTip::hideText();
        window_.reset();
    }

    void copyTakesTheColorBeingEdited_data() {
        QTest::addColumn<bool>("background");
        QTest::addColumn<bool>("inField");
        QTest::newRow("foreground, focus on Quit") << false << false;
        QTest::newRow("foreground, focus in a field") << false << true;
        QTest::newRow("background, focus on Quit") << true << false;
        QTest::newRow("background, focus in a field") << true << true;
    }
    void copyTakesTheColorBeingEdited() {
        QFETCH(bool, background);
        QFETCH(bool, inField);
        const Form& f = window_->form();
        testing::SetSliders(f, 26, 43, 60); // the foreground
        if (background) {
            ClickOption(f.optBG);
            testing::SetSliders(f, 171, 205, 239);
        }
        QWidget* focus = inField ? static_cast<QWidget*>(f.txtG) : f.cmdQuit;
        focus->setFocus(Qt::TabFocusReason);
        const QStringList before = testing::WindowState(*window_);

        QTest::keyClick(focus, Qt::Key_C, kCtrlShift);

        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(data->text(), background ? u"#ABCDEF"_qs : u"#1A2B3C"_qs);
        QCOMPARE(qvariant_cast<QColor>(data->colorData()),
                 background ? QColor(171, 205, 239) : QColor(26, 43, 60));
        QCOMPARE(testing::WindowState(*window_), before);
        QCOMPARE(QApplication::focusWidget(), focus);
        QCOMPARE(ShownNotice(*window_), background ? u"Copied #ABCDEF"_qs : u"Copied #1A2B3C"_qs);
    }

    void copyAsItemsShowWhatTheyCopy() {
        const Form& f = window_->form();
        testing::SetSliders(f, 26, 43, 60);
        f.cmdQuit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.cmdQuit, Qt::Key_F10, Qt::ShiftModifier);
        QMenu* menu = OpenPreviewMenu();
        QVERIFY(menu != nullptr);
        QAction* copy = MenuItem(menu, QStringLiteral("Copy #1A2B3C"));
        QVERIFY(copy != nullptr);
        QCOMPARE(copy->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        QAction* copyAs = MenuItem(menu, QStringLiteral("Copy as"));
        QVERIFY(copyAs != nullptr && copyAs->menu() != nullptr);
        QStringList texts;
        for (QAction* item : copyAs->menu()->actions()) {
            texts << item->text();
            item->trigger();
            QCOMPARE(QGuiApplication::clipboard()->text(), item->text());
            QCOMPARE(qvariant_cast<QColor>(QGuiApplication::clipboard()->mimeData()->colorData()),
                     QColor(26, 43, 60));
            QCOMPARE(ShownNotice(*window_), u"Copied "_qs + item->text());
        }
        QCOMPARE(texts, (QStringList{"1A2B3C", "rgb(26, 43, 60)", "rgb(26 43 60)",
                                     "hsl(210, 39.5%, 16.9%)", "oklch(28.3% 0.039 249.3)",
                                     "RGB ( 26, 43, 60 )", "DEC ( 3943194 )"}));
    }

    // A copy as hsl pastes back exactly: the paste takes the color data beside the text first,
    // and the text itself reads back as the same color.
    void copyAsHslPastesBackExactly() {
        const Form& f = window_->form();
        testing::SetSliders(f, 26, 43, 60);
        f.cmdQuit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.cmdQuit, Qt::Key_F10, Qt::ShiftModifier);
        QMenu* menu = OpenPreviewMenu();
        QVERIFY(menu != nullptr);
        QAction* copyAs = MenuItem(menu, QStringLiteral("Copy as"));
        QVERIFY(copyAs != nullptr && copyAs->menu() != nullptr);
        QAction* hsl = MenuItem(copyAs->menu(), QStringLiteral("hsl(210, 39.5%, 16.9%)"));
        QVERIFY(hsl != nullptr);
        hsl->trigger();
        ClosePopups();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("hsl(210, 39.5%, 16.9%)"));
        testing::SetSliders(f, 255, 255, 255);
        QTest::keyClick(f.cmdQuit, Qt::Key_V, kCtrlShift);
        QTRY_COMPARE(testing::SliderColorOf(f), color::ColorValue(26, 43, 60));
    }

    // Color data beside a text that reads as another color (#1A2B3D): the paste takes the
    // color data first.
    void pasteTakesTheColorDataBeforeTheText() {
        const Form& f = window_->form();
        f.cmdQuit->setFocus(Qt::TabFocusReason);
        auto* data = new QMimeData;
        data->setColorData(QColor(26, 43, 60));
        data->setText(QStringLiteral("hsl(210, 40%, 17%)"));
        QGuiApplication::clipboard()->setMimeData(data);
        QTest::keyClick(f.cmdQuit, Qt::Key_V, kCtrlShift);
        QTRY_COMPARE(testing::SliderColorOf(f), color::ColorValue(26, 43, 60));
    }

    // The end state is compared with a second window in which the same three hex pairs are
    // typed into txtRH, txtGH and txtBH and the last one is left.
    void pasteEndsAsIfTheHexPairsWereTyped_data() {
        QTest::addColumn<bool>("background");
        QTest::addColumn<Focus>("focus");
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("foreground, Quit, shortcut") << false << Focus::Quit << false;
        QTest::newRow("foreground, channel field, shortcut")
            << false << Focus::ChannelField << false;
        QTest::newRow("foreground, txtDecimal with digits, shortcut")
            << false << Focus::DecimalField << false;
        QTest::newRow("foreground, slider, menu") << false << Focus::Slider << true;
        QTest::newRow("background, Quit, menu") << true << Focus::Quit << true;
        QTest::newRow("background, channel field, shortcut")
            << true << Focus::ChannelField << false;
        QTest::newRow("background, txtDecimal with digits, menu")
            << true << Focus::DecimalField << true;
        QTest::newRow("background, slider, shortcut") << true << Focus::Slider << false;
        QTest::newRow("foreground, refused 300 in a field, shortcut")
            << false << Focus::RefusedChannel << false;
        QTest::newRow("background, after a color number, shortcut")
            << true << Focus::AfterColorNumber << false;
    }
    void pasteEndsAsIfTheHexPairsWereTyped() {
        QFETCH(bool, background);
        QFETCH(Focus, focus);
        QFETCH(bool, fromMenu);
        const Form& f = window_->form();
        Prepare(*window_, background, focus);
        QWidget* focused = QApplication::focusWidget();
        const editor::TargetState saved = window_->targetState();
        const std::int32_t otherColor = background ? f.shpFG->fillColor() : f.shpBG->fillColor();
        const QString otherCaption = background ? f.lblFG->caption() : f.lblBG->caption();
        QGuiApplication::clipboard()->setText(QStringLiteral("  #0a2b03\n"));

        if (fromMenu) {
            RightClickAt(window_.get(), f.shpBG->geometry().center() + QPoint(0, 40));
            QMenu* menu = OpenPreviewMenu();
            QVERIFY(menu != nullptr);
            QAction* paste = MenuItem(menu, QStringLiteral("Paste color"));
            QVERIFY(paste != nullptr && paste->isEnabled());
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
            QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        } else {
            QTest::keyClick(focused, Qt::Key_V, kCtrlShift);
        }

        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(testing::SliderColorOf(f), color::ColorValue(kPastedR, kPastedG, kPastedB));
        QCOMPARE(f.txtDecimal->text(), QString());
        QCOMPARE(window_->targetState().savedFG, saved.savedFG);
        QCOMPARE(window_->targetState().savedBG, saved.savedBG);
        QCOMPARE(background ? f.shpFG->fillColor() : f.shpBG->fillColor(), otherColor);
        QCOMPARE(background ? f.lblFG->caption() : f.lblBG->caption(), otherCaption);

        auto typed = testing::OpenWindow();
        Prepare(*typed, background, focus);
        const Form& t = typed->form();
        for (const auto& [field, pair] :
             {std::pair{t.txtRH, "0A"}, std::pair{t.txtGH, "2B"}, std::pair{t.txtBH, "03"}}) {
            field->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(field, QString::fromLatin1(pair));
        }
        t.cmdQuit->setFocus(Qt::TabFocusReason);
        // Leaving whatever had the focus finishes both windows the same way.
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        f.cmdQuit->setFocus(Qt::TabFocusReason);
        QCOMPARE(testing::WindowState(*window_), testing::WindowState(*typed));
    }

    // What the clipboard holds: a text, or data of another kind (an image).
    void refusedPasteChangesNothingAndSaysWhy_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const auto text = [](const char* tag, const QString& t, const QString& reason) {
            QTest::newRow(tag) << u"text/plain"_qs << t.toUtf8() << reason;
        };
        // Each fault its own reason, the text quoted as plain text and cut to 40 characters.
        text("five hex digits", u"#12345"_qs,
             u"#12345 has 5 hex digits; a color has 3, 4, 6 or 8"_qs);
        text("two values", u"rgb(1, 2)"_qs, u"rgb() needs three values; this has 2"_qs);
        text("misspelt name", u"tomatoe"_qs, u"tomatoe is not a color name"_qs);
        text("two colors", u"#123 #456"_qs, u"This holds two colors; paste one"_qs);
        text("a plain number", u"16777215"_qs,
             u"A plain number is not read as a color; write DEC ( 16777215 ) or #FFFFFF"_qs);
        text("markup shown as text", u" <b>bold</b> "_qs, u"<b>bold</b> is not a color"_qs);
        text("a long word cut to 40", QString(50, u'x'),
             QString(40, u'x') + u"… is not a color name"_qs);
        QTest::newRow("empty text") << u"text/plain"_qs << QByteArray() << "The clipboard is empty";
        QTest::newRow("only blanks")
            << u"text/plain"_qs << QByteArray(" \t\r\n ") << "The clipboard is empty";
        QTest::newRow("nothing at all") << QString() << QByteArray() << "The clipboard is empty";
        QTest::newRow("an image") << u"image/png"_qs << QByteArray("\x89PNG\r\n\x1a\n", 8)
                                  << "The clipboard holds no text";
    }
    void refusedPasteChangesNothingAndSaysWhy() {
        QFETCH(QString, format);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QVERIFY(!reason.isEmpty());
        const Form& f = window_->form();
        Prepare(*window_, false, Focus::DecimalField);
        auto* data = new QMimeData;
        if (!format.isEmpty()) {
            data->setData(format, bytes);
        }
        QGuiApplication::clipboard()->setMimeData(data);
        const QStringList before = testing::WindowState(*window_);

        QTest::keyClick(f.txtDecimal, Qt::Key_V, kCtrlShift);

        QCOMPARE(testing::WindowState(*window_), before);
        QCOMPARE(QApplication::focusWidget(), f.txtDecimal);
        QCOMPARE(ShownNotice(*window_), reason);
        const QWidget* notice = NoticeWidget(*window_);
        // Just under the rounded rectangle, left-aligned with it, hiding no control, and no
        // tab stop.
        const QRect preview = f.shpBG->geometry();
        QVERIFY(notice->geometry().top() > preview.bottom());
        QVERIFY(notice->geometry().top() - preview.bottom() <= 4);
        QCOMPARE(notice->geometry().left(), preview.left());
        QCOMPARE(ControlsUnder(*window_, *notice), QStringList());
        QCOMPARE(notice->focusPolicy(), Qt::NoFocus);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        // The menu offers no paste then, and tells why.
        RightClickAt(window_.get(), f.lblText->geometry().center());
        QMenu* menu = OpenPreviewMenu();
        QVERIFY(menu != nullptr);
        QAction* paste = MenuItem(menu, QStringLiteral("Paste color"));
        QVERIFY(paste != nullptr);
        QVERIFY(!paste->isEnabled());
        QCOMPARE(paste->statusTip(), reason);
        QCOMPARE(paste->toolTip(), app::PlainToolTip(reason));
    }

    // A pasted color is applied, and the notice names it; for a color changed to be shown, it
    // says how, and for an opacity left out, what that does to the contrast: the text drawn
    // over the background, or the background over white (#8D959E for both here; the ratios
    // worked out by hand). A note that names the color says it alone.
    void pastedNoteIsShown_data() {
        QTest::addColumn<bool>("background");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("note");
        const QString left =
            QStringLiteral("Opacity 50 % left out: the preview shows opaque colors");
        QTest::newRow("a plain color") << false << "#1a2b3c"
                                       << "Pasted #1A2B3C";
        QTest::newRow("a plain color for the background") << true << "rgb(26 43 60)"
                                                          << "Pasted #1A2B3C";
        QTest::newRow("translucent text on white")
            << false << "rgba(26, 43, 60, 0.5)"
            << "Pasted #1A2B3C. " + left +
                   "; contrast 14.44:1 is of the opaque text; at 50 % over this background it "
                   "is 3.03:1";
        QTest::newRow("translucent background behind black")
            << true << "rgba(26, 43, 60, 0.5)"
            << "Pasted #1A2B3C. " + left +
                   "; contrast 1.45:1 is of the opaque background; at 50 % over white it is "
                   "6.93:1";
        QTest::newRow("a declaration, and where it came from")
            << false << "color: #1a2b3c;"
            << "Read #1A2B3C from color: #1a2b3c;";
    }
    void pastedNoteIsShown() {
        QFETCH(bool, background);
        QFETCH(QString, text);
        QFETCH(QString, note);
        const Form& f = window_->form();
        if (background) {
            ClickOption(f.optBG);
        }
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(f.cmdQuit, Qt::Key_V, kCtrlShift);
        QTRY_COMPARE(testing::SliderColorOf(f), color::ColorValue(26, 43, 60));
        QTRY_COMPARE(ShownNotice(*window_), note);
    }

    // The notice of a refused paste says nothing about the colors that follow it: a good paste
    // replaces it with its own, the next change of either color takes it away.
    void refusalNoticeGoesWithTheNextChange_data() {
        QTest::addColumn<bool>("byPaste");
        QTest::addColumn<bool>("background"); // the background is the color that changes
        QTest::newRow("a good paste") << true << false;
        QTest::newRow("a slider step") << false << false;
        QTest::newRow("a slider step of the background") << false << true;
    }
    void refusalNoticeGoesWithTheNextChange() {
        QFETCH(bool, byPaste);
        QFETCH(bool, background);
        const Form& f = window_->form();
        if (background) {
            ClickOption(f.optBG);
        }
        f.sldG->setFocus(Qt::TabFocusReason);
        QGuiApplication::clipboard()->setText(QStringLiteral("not a color"));
        QTest::keyClick(f.sldG, Qt::Key_V, kCtrlShift);
        QCOMPARE(ShownNotice(*window_), color::ReadColorText(u"not a color").refusal);

        if (byPaste) {
            QGuiApplication::clipboard()->setText(QStringLiteral("#0A2B03"));
            QTest::keyClick(f.sldG, Qt::Key_V, kCtrlShift);
            QCOMPARE(testing::SliderColorOf(f), color::ColorValue(10, 43, 3));
        } else {
            const int before = f.sldG->channelValue();
            QTest::keyClick(f.sldG, before > 0 ? Qt::Key_Left : Qt::Key_Right);
            QCOMPARE(f.sldG->channelValue(), before > 0 ? before - 1 : 1);
        }
        QTRY_COMPARE(ShownNotice(*window_), byPaste ? u"Pasted #0A2B03"_qs : QString());
    }

    // A notice too long for the window's width keeps the captions' size, never a smaller one:
    // it is wrapped, and its first line shows first, whole, where every notice starts.
    void longNoticeKeepsTheCaptionsSize() {
        const Form& f = window_->form();
        // Both notes, and the color's text as long as a notice quotes it, in a font spaced
        // out so that it cannot fit.
        const QString pasted = QStringLiteral("color(display-p3   1   0   0   /   0.25)");
        const QString note = color::ReadColorText(pasted).note;
        QFont spaced = window_->font();
        spaced.setLetterSpacing(QFont::AbsoluteSpacing, 4);
        window_->setFont(spaced);
        QFont smallest = spaced;
        smallest.setPixelSize(9);
        QVERIFY2(QFontMetricsF(smallest).horizontalAdvance(note) > window_->width(),
                 qPrintable(note));
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(f.cmdQuit, Qt::Key_V, kCtrlShift);
        QTRY_VERIFY2(ShownNotice(*window_).startsWith(note), qPrintable(ShownNotice(*window_)));
        const auto* line = window_->findChild<app::NoticeLabel*>();
        QVERIFY(line != nullptr);
        QCOMPARE(QFontInfo(line->font()).pixelSize(), QFontInfo(f.lblFG->font()).pixelSize());
        QCOMPARE(line->geometry().left(), f.shpBG->geometry().left());
        QVERIFY(line->geometry().right() < window_->width());
        const QString first = line->part();
        QVERIFY2(!first.isEmpty() && ShownNotice(*window_).startsWith(first), qPrintable(first));
        QVERIFY(QFontMetricsF(line->font()).horizontalAdvance(first) <= line->width());
    }

    // One notice at a time: a newer one replaces it, and it goes by itself after a few
    // seconds. Nothing of it is there before the first.
    void noticeIsReplacedAndGoesByItself() {
        const Form& f = window_->form();
        QCOMPARE(NoticeWidget(*window_), nullptr);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(f.cmdQuit, Qt::Key_V, kCtrlShift);
        QCOMPARE(ShownNotice(*window_), u"The clipboard is empty"_qs);
        QTest::keyClick(f.cmdQuit, Qt::Key_C, kCtrlShift);
        QCOMPARE(ShownNotice(*window_), u"Copied #000000"_qs);
        QCOMPARE(window_->findChildren<QLabel*>(u"previewNotice"_qs).size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(ShownNotice(*window_), QString(), 15000);
    }

    void ordinaryCopyAndPasteStayInTheField() {
        const Form& f = window_->form();
        testing::SetSliders(f, 26, 43, 60);
        f.txtG->setFocus(Qt::TabFocusReason); // selects its text
        QTest::keyClick(f.txtG, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"43"_qs);
        QGuiApplication::clipboard()->setText(QStringLiteral("5"));
        f.txtR->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.txtR, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(testing::SliderColorOf(f), color::ColorValue(5, 43, 60));
    }

    void menuKeysOpenTheMenuOfTheFocus_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("previewMenu");
        const int shiftF10 = int(Qt::ShiftModifier) | Qt::Key_F10;
        QTest::newRow("Shift+F10 on Quit") << "cmdQuit" << shiftF10 << true;
        QTest::newRow("Menu key on Quit") << "cmdQuit" << int(Qt::Key_Menu) << true;
        QTest::newRow("Shift+F10 on an option button") << "optFG" << shiftF10 << true;
        QTest::newRow("Menu key on a slider") << "sldB" << int(Qt::Key_Menu) << true;
        QTest::newRow("Shift+F10 in a channel field") << "txtRH" << shiftF10 << false;
        QTest::newRow("Menu key in txtDecimal") << "txtDecimal" << int(Qt::Key_Menu) << false;
    }
    void menuKeysOpenTheMenuOfTheFocus() {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(bool, previewMenu);
        auto* target = window_->findChild<QWidget*>(control);
        target->setFocus(Qt::TabFocusReason);
        QTest::keyClick(target, Qt::Key(key & ~int(Qt::KeyboardModifierMask)),
                        Qt::KeyboardModifiers(key & int(Qt::KeyboardModifierMask)));
        QMenu* menu = OpenPopup();
        QVERIFY(menu != nullptr);
        QCOMPARE(menu->objectName() == u"previewMenu", previewMenu);
        if (!previewMenu) {
            // The field's own menu, with its Copy and Paste.
            QStringList texts;
            for (const QAction* a : menu->actions()) {
                texts << a->text();
            }
            QVERIFY2(texts.filter(QStringLiteral("Copy")).size() == 1,
                     qPrintable(texts.join(u'|')));
        }
    }

    void escClosesTheMenuAndNothingElse() {
        const Form& f = window_->form();
        QSignalSpy quits(f.cmdQuit, &QPushButton::clicked);
        f.cmdQuit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.cmdQuit, Qt::Key_F10, Qt::ShiftModifier);
        QMenu* menu = OpenPreviewMenu();
        QVERIFY(menu != nullptr);
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QCOMPARE(quits.count(), 0);
        QVERIFY(window_->isVisible());
        QCOMPARE(QApplication::focusWidget(), f.cmdQuit);
    }

    void rightClickOpensTheMenuOnlyOnThePreview_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("opens");
        QTest::newRow("the oval") << "shpFG" << true;
        QTest::newRow("the sample text") << "lblText" << true;
        QTest::newRow("the rectangle's top edge") << "edge" << true;
        QTest::newRow("outside a rounded corner") << "corner" << false;
        QTest::newRow("the window beside the preview") << "beside" << false;
        QTest::newRow("a step label") << "Label9" << false;
        QTest::newRow("a slider") << "sldR" << false;
    }
    void rightClickOpensTheMenuOnlyOnThePreview() {
        QFETCH(QString, where);
        QFETCH(bool, opens);
        const QRect preview = window_->form().shpBG->geometry();
        QPoint at;
        if (where == u"edge") {
            at = QPoint(preview.center().x(), preview.top() + 2);
        } else if (where == u"corner") {
            at = preview.topLeft() + QPoint(2, 2);
        } else if (where == u"beside") {
            at = QPoint(preview.right() + 20, preview.bottom());
        } else {
            at = window_->findChild<QWidget*>(where)->geometry().center();
        }
        const QStringList before = testing::WindowState(*window_);
        RightClickAt(window_.get(), at);
        QCOMPARE(OpenPreviewMenu() != nullptr, opens);
        QCOMPARE(testing::WindowState(*window_), before);
    }

private:
    std::unique_ptr<ColorWindow> window_;
};

QTEST_MAIN(ColorTransferTest)
#include "color_transfer_test.moc"
