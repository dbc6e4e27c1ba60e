// The contrast of the pair where the user sees it (the preview's tooltip, the menu's first
// line, the preview's accessible description, the readout on the preview), the nearest
// readable color and the swap of the two colors.
#include "app/contrast_readout.h"
#include "app/contrast_view.h"
#include "app/legible_chip.h"
#include "app/notice_label.h"
#include "color/contrast.h"
#include "color/integer_text.h"
#include "color/readable_color.h"
#include "color/vision_simulation.h"
#include "tests/support/menus.h"
#include "tests/support/slider_drag.h"
#include "tests/support/window_fixture.h"
#include "tests/support/window_state.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QtTest>

using namespace app;
using namespace form;
using color::Rgb;
using testing::ClickOption;
using testing::ClosePopups;
using testing::MenuItem;

namespace {

constexpr auto kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// Sets both colors through the sliders and leaves the given target selected.
void SetPair(ColorWindow& w, Rgb fg, Rgb bg, bool editBackground) {
    const Form& f = w.form();
    ClickOption(f.optBG);
    testing::SetSliders(f, bg.r, bg.g, bg.b);
    ClickOption(f.optFG);
    testing::SetSliders(f, fg.r, fg.g, fg.b);
    if (editBackground) {
        ClickOption(f.optBG);
    }
}

// The tooltip shown for a point of the window, asked of the control under it as the platform
// asks (Qt hands the request on to the parent when the control has none of its own).
QString ToolTipAt(ColorWindow& w, QPoint at) {
    QToolTip::hideText();
    QWidget* under = w.childAt(at);
    under = under != nullptr ? under : &w;
    QHelpEvent help(QEvent::ToolTip, under->mapFrom(&w, at), w.mapToGlobal(at));
    QApplication::sendEvent(under, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

QString PreviewToolTip(ColorWindow& w) {
    return ToolTipAt(w, w.form().shpBG->geometry().center() + QPoint(0, 50));
}

// A right-click on the preview, as the platform delivers it; the focus stays where it is.
QMenu* OpenMenu(ColorWindow& w) {
    const QPoint at = w.form().shpBG->geometry().center() + QPoint(0, 50);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, w.mapToGlobal(at));
    QCoreApplication::sendEvent(&w, &request);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Chooses an item as the user does: the menu closes, then the item runs.
void Choose(QMenu* menu, const QString& text) {
    QAction* item = MenuItem(menu, text);
    QVERIFY2(item != nullptr, qPrintable(text));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
}

// Shows the preview as seen with the vision of the menu item text, with the readout on.
void ShowSeenWith(ColorWindow& w, const QString& text) {
    QVERIFY(testing::ChooseInSubmenu(OpenMenu(w), QStringLiteral("Show as seen with"), text));
    // The offscreen platform hands the focus to no window once a submenu closes; a desktop
    // gives it back to the window.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    if (!w.findChild<ContrastReadout*>()->isVisible()) {
        Choose(OpenMenu(w), QStringLiteral("Show contrast on the preview"));
    }
}

// The window's state without the saved triple of the color being edited, which no switch
// has written yet and which nobody sees.
QStringList VisibleState(const ColorWindow& w, bool editBackground) {
    QStringList state = testing::WindowState(w);
    state.removeIf([&](const QString& line) {
        return line.startsWith(editBackground ? u"savedBG" : u"savedFG");
    });
    return state;
}

QString Description(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
}

Rgb ForegroundOf(const Form& f) {
    return color::RgbOf(f.shpFG->fillColor());
}
Rgb BackgroundOf(const Form& f) {
    return color::RgbOf(f.shpBG->fillColor());
}

} // namespace

Q_DECLARE_METATYPE(Rgb)
Q_DECLARE_METATYPE(color::ReadableOutcome)

class ContrastViewTest : public QObject {
    Q_OBJECT

private slots:
    void init() { window_ = testing::OpenWindow(); }
    void cleanup() {
        ClosePopups();
        QToolTip::hideText();
        window_.reset();
    }

    // Each row changes the pair one way; the ratio of the colors shown must then be in the
    // tooltip, the menu's first line and the accessible description.
    void ratioFollowsEveryChange_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<Rgb>("fg");
        QTest::addColumn<Rgb>("bg");
        QTest::newRow("start") << "" << Rgb{0, 0, 0} << Rgb{255, 255, 255};
        QTest::newRow("quick set gray") << "gray" << Rgb{128, 128, 128} << Rgb{255, 255, 255};
        QTest::newRow("typed red value") << "type" << Rgb{119, 0, 0} << Rgb{255, 255, 255};
        QTest::newRow("slider drag, thumb held") << "drag" << Rgb{0, 0, 0} << Rgb{255, 255, 255};
        QTest::newRow("background slider drag, thumb held")
            << "background drag" << Rgb{0, 0, 0} << Rgb{255, 255, 255};
        QTest::newRow("switch to background") << "switch" << Rgb{0, 0, 0} << Rgb{255, 255, 255};
        QTest::newRow("paste #777777") << "paste" << Rgb{119, 119, 119} << Rgb{255, 255, 255};
        QTest::newRow("swap") << "swap" << Rgb{255, 255, 255} << Rgb{0, 0, 0};
    }
    void ratioFollowsEveryChange() {
        QFETCH(QString, change);
        QFETCH(Rgb, fg);
        QFETCH(Rgb, bg);
        const Form& f = window_->form();
        if (change == u"gray") {
            QTest::mouseClick(f.fraGry, Qt::LeftButton);
        } else if (change == u"type") {
            f.txtR->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(f.txtR, QStringLiteral("119"));
        } else if (change == u"drag") {
            testing::PressThumbAndMove(f.sldB, {60, 120});
            fg = Rgb{0, 0, f.sldB->channelValue()};
        } else if (change == u"background drag") {
            ClickOption(f.optBG);
            testing::PressThumbAndMove(f.sldB, {200, 130});
            QVERIFY(f.sldB->isSliderDown());
            bg = Rgb{255, 255, f.sldB->channelValue()};
        } else if (change == u"switch") {
            ClickOption(f.optBG);
        } else if (change == u"paste") {
            QGuiApplication::clipboard()->setText(QStringLiteral("#777777"));
            QTest::keyClick(f.cmdQuit, Qt::Key_V, kCtrlShift);
        } else if (change == u"swap") {
            QTest::keyClick(f.cmdQuit, Qt::Key_X, kCtrlShift);
        }
        QCOMPARE(ForegroundOf(f), fg);
        QCOMPARE(BackgroundOf(f), bg);
        const double ratio = color::ContrastRatio(fg, bg);
        const QStringList lines = color::ContrastLines(ratio);
        QCOMPARE(QTextDocumentFragment::fromPlainText(PreviewToolTip(*window_)).toPlainText(),
                 app::PreviewMenuHint() + u'\n' + lines.join(u'\n'));
        QVERIFY2(Description(f.shpBG).endsWith(lines.join(QStringLiteral(". "))),
                 qPrintable(Description(f.shpBG)));
        QMenu* menu = OpenMenu(*window_);
        QVERIFY(menu != nullptr);
        QCOMPARE(menu->actions().first()->text(), color::ContrastSummary(ratio));
        QVERIFY(menu->actions().first()->isEnabled());
        if (change.endsWith(u"drag")) {
            ClosePopups();
            testing::ReleaseThumb(f.sldB);
        }
    }

    // The menu's first line is an item the keys reach first; chosen, it changes nothing and
    // tells the full verdict.
    void contrastLineTellsTheVerdict() {
        const Form& f = window_->form();
        SetPair(*window_, Rgb{0x77, 0x77, 0x77}, Rgb{255, 255, 255}, false);
        f.sldG->setFocus(Qt::TabFocusReason);
        const QStringList before = testing::WindowState(*window_);
        QTest::keyClick(f.sldG, Qt::Key_F10, Qt::ShiftModifier);
        QMenu* menu = testing::OpenPreviewMenu();
        QVERIFY(menu != nullptr);
        QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction(), menu->actions().first());
        QCOMPARE(menu->activeAction()->text(), u"Contrast 4.48:1 — AA large only"_qs);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QCOMPARE(testing::ShownNotice(*window_),
                 u"Contrast 4.48:1. Normal text: fails AA (needs 4.5:1) and AAA (7:1). "
                 "Large text: passes AA (3:1), fails AAA (4.5:1)."_qs);
        QCOMPARE(testing::WindowState(*window_), before);
        QCOMPARE(QApplication::focusWidget(), f.sldG);
    }

    // The contrast is the tooltip of the whole preview, whose controls have none of their own;
    // a described tooltip elsewhere stays as it is, and the rectangle's rounded-off corner and
    // the window around it show nothing.
    void toolTipOfThePreviewOnly_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QString>("tooltip");
        const QString contrast =
            app::PreviewMenuHint() + u'\n' + color::ContrastLines(21.0).join(u'\n');
        QTest::newRow("sample text") << "lblText" << QPoint() << contrast;
        QTest::newRow("oval") << "shpFG" << QPoint() << contrast;
        QTest::newRow("rectangle beside the oval") << "shpBG" << QPoint(-100, 0) << contrast;
        QTest::newRow("rectangle's rounded-off corner") << "shpBG" << QPoint(-119, -75) << "";
        QTest::newRow("gray swatch") << "fraGry" << QPoint() << " set to gray ";
        QTest::newRow("step label")
            << "Label1" << QPoint() << " click to round down to nearest hex ";
        QTest::newRow("summary caption") << "lblFG" << QPoint() << "";
    }
    void toolTipOfThePreviewOnly() {
        QFETCH(QString, control);
        QFETCH(QPoint, offset);
        QFETCH(QString, tooltip);
        const auto* widget = window_->findChild<QWidget*>(control);
        QVERIFY(widget != nullptr);
        const QPoint at = widget->geometry().center() + offset;
        QCOMPARE(ToolTipAt(*window_, at), tooltip);
        QCOMPARE(widget->toolTip(),
                 control.startsWith(u"fra") || control.startsWith(u"Label") ? tooltip : QString());
    }

    void readoutShowsThePairOnThePreview() {
        const Form& f = window_->form();
        const QStringList before = testing::WindowState(*window_);
        auto* readout = window_->findChild<ContrastReadout*>();
        QVERIFY(readout != nullptr);
        QVERIFY(!readout->isVisible()); // off at start
        QMenu* menu = OpenMenu(*window_);
        QAction* shown = MenuItem(menu, QStringLiteral("Show contrast on the preview"));
        QVERIFY(shown != nullptr && shown->isCheckable() && !shown->isChecked());
        Choose(menu, shown->text());
        QVERIFY(readout->isVisible());
        QCOMPARE(readout->text(), color::ContrastSummary(21.0));
        // Assistive tools read it as a label whose name is the line shown.
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(readout);
        QCOMPARE(spoken->role(), QAccessible::StaticText);
        QCOMPARE(spoken->text(QAccessible::Name), color::ContrastSummary(21.0));
        // Inside the rounded rectangle, clear of its border and its rounded corners, below the
        // oval's middle, over no other control but the oval's lower part.
        const QRect band = readout->geometry();
        for (const QPoint corner :
             {band.topLeft(), band.topRight(), band.bottomLeft(), band.bottomRight()}) {
            for (const QPoint border : {QPoint(-2, 0), QPoint(2, 0), QPoint(0, 2)}) {
                QVERIFY(f.shpBG->coversPoint(f.shpBG->mapFrom(window_.get(), corner + border)));
            }
        }
        // In the caption font, the text with room around it on every side.
        const QFontMetrics metrics(readout->font());
        QCOMPARE(QFontInfo(readout->font()).pixelSize(), QFontInfo(f.lblFG->font()).pixelSize());
        QVERIFY(metrics.height() + 4 <= band.height());
        QVERIFY(metrics.horizontalAdvance(readout->text()) + 8 <= band.width());
        QVERIFY(readout->geometry().top() > f.shpFG->geometry().center().y());
        for (const QWidget* w : window_->findChildren<QWidget*>()) {
            if (w != readout && w != f.shpBG && w != f.shpFG &&
                w->parentWidget() == window_.get() && w->isVisible()) {
                QVERIFY2(!w->geometry().intersects(readout->geometry()),
                         qPrintable(w->objectName()));
            }
        }
        QCOMPARE(testing::WindowState(*window_), before);
        // It follows a drag while the thumb is still held.
        testing::PressThumbAndMove(f.sldR, {90, 180});
        QCOMPARE(readout->text(),
                 color::ContrastSummary(color::ContrastRatio(ForegroundOf(f), Rgb{255, 255, 255})));
        testing::ReleaseThumb(f.sldR);
        QVERIFY(MenuItem(OpenMenu(*window_), QStringLiteral("Show contrast on the preview"))
                    ->isChecked());
    }

    // Each pair, with the foreground and then the background edited, for AA and AAA: grays
    // and saturated colors on white, black and mid-gray, some already passing, some where
    // AAA is out of reach.
    void makeReadable_data() {
        QTest::addColumn<bool>("editBackground");
        QTest::addColumn<Rgb>("edited");
        QTest::addColumn<Rgb>("other");
        QTest::addColumn<double>("target");
        QTest::addColumn<color::ReadableOutcome>("outcome");
        struct Named {
            const char* name;
            Rgb color;
        };
        const Named white{"white", {255, 255, 255}};
        const Named black{"black", {0, 0, 0}};
        const Named midGray{"mid-gray #767676", {0x76, 0x76, 0x76}};
        const std::pair<Named, Named> pairs[] = {
            {{"gray #949494", {0x94, 0x94, 0x94}}, white},
            {{"orange #E3660E", {0xE3, 0x66, 0x0E}}, white},
            {{"dark gray #333333", {0x33, 0x33, 0x33}}, white},
            {{"dark gray #333333", {0x33, 0x33, 0x33}}, black},
            {{"blue #0000C8", {0, 0, 200}}, black},
            {{"green #00FF00", {0, 255, 0}}, black},
            {{"gray #808080", {0x80, 0x80, 0x80}}, midGray},
            {{"red #FF0000", {255, 0, 0}}, midGray},
        };
        for (const bool editBackground : {false, true}) {
            for (const auto& [edited, other] : pairs) {
                for (const double target : {color::kAaNormal, color::kAaaNormal}) {
                    // Along its lightness every color runs from black to white, so the target
                    // is out of reach exactly when neither of those reaches it.
                    const bool reachable =
                        std::max(color::ContrastRatio(black.color, other.color),
                                 color::ContrastRatio(white.color, other.color)) >= target;
                    const auto outcome = color::ContrastRatio(edited.color, other.color) >= target
                                             ? color::ReadableOutcome::AlreadyPasses
                                         : reachable ? color::ReadableOutcome::Changed
                                                     : color::ReadableOutcome::Unreachable;
                    QTest::addRow(
                        editBackground ? "background %s under %s text, %s" : "%s text on %s, %s",
                        edited.name, other.name, target == color::kAaNormal ? "AA" : "AAA")
                        << editBackground << edited.color << other.color << target << outcome;
                }
            }
        }
    }
    void makeReadable() {
        QFETCH(bool, editBackground);
        QFETCH(Rgb, edited);
        QFETCH(Rgb, other);
        QFETCH(double, target);
        QFETCH(color::ReadableOutcome, outcome);
        const Form& f = window_->form();
        const Rgb fg = editBackground ? other : edited;
        const Rgb bg = editBackground ? edited : other;
        SetPair(*window_, fg, bg, editBackground);
        f.txtDecimal->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(f.txtDecimal, QStringLiteral("42"));
        const QStringList before = testing::WindowState(*window_);

        Choose(OpenMenu(*window_), target == color::kAaNormal
                                       ? QStringLiteral("Make readable (AA)")
                                       : QStringLiteral("Make readable (AAA)"));
        QCOMPARE(QApplication::focusWidget(), f.txtDecimal);

        const color::ReadableResult expected = color::NearestReadable(edited, other, target);
        QCOMPARE(expected.outcome, outcome);
        switch (outcome) {
        case color::ReadableOutcome::Changed: {
            QCOMPARE(editBackground ? BackgroundOf(f) : ForegroundOf(f), expected.color);
            QVERIFY(color::ContrastRatio(ForegroundOf(f), BackgroundOf(f)) >= target);
            QCOMPARE(f.txtDecimal->text(), QString()); // the apply step's first statement
            QVERIFY2(testing::ShownNotice(*window_).startsWith(u"Made readable: #"),
                     qPrintable(testing::ShownNotice(*window_)));
            // Every control as if the user had typed the new color's channels into the three
            // hexadecimal fields, as those fields show them.
            auto typed = testing::OpenWindow();
            SetPair(*typed, fg, bg, editBackground);
            const Form& t = typed->form();
            const Rgb made = expected.color;
            for (const auto& [field, channel] :
                 {std::pair{t.txtRH, made.r}, std::pair{t.txtGH, made.g},
                  std::pair{t.txtBH, made.b}}) {
                field->setFocus(Qt::TabFocusReason);
                QTest::keyClicks(field, color::HexText(channel));
            }
            t.cmdQuit->setFocus(Qt::TabFocusReason);
            window_->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window_.get()));
            f.cmdQuit->setFocus(Qt::TabFocusReason);
            QCOMPARE(testing::WindowState(*window_), testing::WindowState(*typed));
            break;
        }
        case color::ReadableOutcome::AlreadyPasses:
            QCOMPARE(testing::WindowState(*window_), before);
            QCOMPARE(testing::ShownNotice(*window_), QString());
            break;
        case color::ReadableOutcome::Unreachable:
            QCOMPARE(testing::WindowState(*window_), before);
            QVERIFY2(testing::ShownNotice(*window_).startsWith(
                         u"No color of this hue and saturation reaches 7:1; the best, "),
                     qPrintable(testing::ShownNotice(*window_)));
            break;
        }
    }

    // What the notice says after Make readable, for pairs where it works and where it cannot.
    void makeReadableSays_data() {
        QTest::addColumn<Rgb>("fg");
        QTest::addColumn<Rgb>("bg");
        QTest::addColumn<bool>("editBackground");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("notice");
        const Rgb white{255, 255, 255}, midGray{0x76, 0x76, 0x76};
        QTest::newRow("gray text on white, AA")
            << Rgb{0x94, 0x94, 0x94} << white << false << "Make readable (AA)"
            << "Made readable: #767676, 4.54:1 (AA)";
        QTest::newRow("blue text on white, AAA")
            << Rgb{0x14, 0x8C, 0xDC} << white << false << "Make readable (AAA)"
            << "Made readable: #0D5D92, 7.00:1 (AAA)";
        QTest::newRow("background lighter under dark gray text, AA")
            << Rgb{0x33, 0x33, 0x33} << Rgb{0x55, 0x55, 0x55} << true << "Make readable (AA)"
            << "Made readable: #9B9B9B, 4.55:1 (AA)";
        QTest::newRow("gray text on mid-gray, AAA out of reach")
            << Rgb{0x80, 0x80, 0x80} << midGray << false << "Make readable (AAA)"
            << "No color of this hue and saturation reaches 7:1; the best, #000000, gives 4.62:1";
        QTest::newRow("red background under mid-gray text, AAA out of reach")
            << midGray << Rgb{255, 0, 0} << true << "Make readable (AAA)"
            << "No color of this hue and saturation reaches 7:1; the best, #000000, gives 4.62:1";
        QTest::newRow("already passing: nothing to say")
            << Rgb{0, 0, 0} << white << false << "Make readable (AAA)"
            << "";
    }
    void makeReadableSays() {
        QFETCH(Rgb, fg);
        QFETCH(Rgb, bg);
        QFETCH(bool, editBackground);
        QFETCH(QString, item);
        QFETCH(QString, notice);
        SetPair(*window_, fg, bg, editBackground);
        Choose(OpenMenu(*window_), item);
        QCOMPARE(testing::ShownNotice(*window_), notice);
    }

    // After a swap the window is as if the user had set the two colors the other way round.
    void swapTradesTheColorsKeepingTheTarget_data() {
        QTest::addColumn<bool>("editBackground");
        QTest::newRow("editing the foreground") << false;
        QTest::newRow("editing the background") << true;
    }
    void swapTradesTheColorsKeepingTheTarget() {
        QFETCH(bool, editBackground);
        const Rgb one{26, 43, 60};
        const Rgb two{200, 100, 50};
        SetPair(*window_, one, two, editBackground);
        const Form& f = window_->form();
        f.sldG->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.sldG, Qt::Key_X, kCtrlShift);
        QCOMPARE(QApplication::focusWidget(), f.sldG);

        auto manual = testing::OpenWindow();
        SetPair(*manual, two, one, editBackground);
        QCOMPARE(VisibleState(*window_, editBackground), VisibleState(*manual, editBackground));
        // The saved color of the other target is the swapped one too.
        ClickOption(editBackground ? f.optFG : f.optBG);
        ClickOption(editBackground ? manual->form().optFG : manual->form().optBG);
        QCOMPARE(testing::WindowState(*window_), testing::WindowState(*manual));
    }

    // With a reader's vision shown, the tooltip, the description, the menu's first line and
    // the readout give the ratio of the pair as that reader sees it, beside the typical one.
    void ratioOfTheReaderShown() {
        SetPair(*window_, Rgb{255, 0, 0}, Rgb{0, 255, 0}, false);
        ShowSeenWith(*window_, QStringLiteral("Deuteranopia (no green cones)"));
        const QStringList lines{
            QStringLiteral("Contrast 2.19:1 as seen with deuteranopia (typical vision: 2.91:1)"),
            QStringLiteral("Normal text: fails AA and AAA"),
            QStringLiteral("Large text: fails AA and AAA")};
        const QString summary = lines.first() + QStringLiteral(" — fails AA and AAA");
        QCOMPARE(QTextDocumentFragment::fromPlainText(PreviewToolTip(*window_)).toPlainText(),
                 app::PreviewMenuHint() + u'\n' + lines.join(u'\n'));
        QVERIFY2(Description(window_->form().shpBG).endsWith(lines.join(QStringLiteral(". "))),
                 qPrintable(Description(window_->form().shpBG)));
        QCOMPARE(OpenMenu(*window_)->actions().first()->text(), summary);
        ClosePopups();
        // The readout in a few words, in a font whose chip fits the band.
        auto* readout = window_->findChild<ContrastReadout*>();
        const QString shortLine =
            QStringLiteral("Deuteranopia 2.19:1 (typical 2.91:1) — fails AA and AAA");
        QCOMPARE(readout->text(), shortLine);
        // In the caption font, every line wrapped inside the rectangle and below the oval's
        // middle.
        const Form& f = window_->form();
        QCOMPARE(QFontInfo(readout->font()).pixelSize(), QFontInfo(f.lblFG->font()).pixelSize());
        const QFontMetrics metrics(readout->font());
        const QRect outer = f.shpBG->geometry();
        const int room = outer.width() - 2 * static_cast<int>(std::ceil(f.shpBG->cornerRadius()));
        for (const color::Vision vision :
             {color::Vision::Protanopia, color::Vision::Deuteranopia, color::Vision::Tritanopia,
              color::Vision::Achromatopsia}) {
            for (const double ratio : {1.0, 2.99, 4.49, 6.99, 21.0}) {
                const QString line = color::ContrastSummary(
                    color::ShortContrastHeading(ratio, color::VisionName(vision), 21.0), ratio);
                const QSize chip = app::LegibleChipSize(metrics, line, room);
                QVERIFY2(chip.width() <= room, qPrintable(line));
                QVERIFY2(outer.bottom() - 4 - chip.height() > f.shpFG->geometry().center().y(),
                         qPrintable(line));
            }
        }
    }

    // Make readable moves the color being edited by the smallest lightness step after which
    // the reader shown gets the ratio, or says that no lightness does.
    // The longest verdict, for a simulated reader, is shown whole in the caption font from the
    // rectangle's left edge to the window's margin: wrapped, its lines in turn in the one line
    // the strip holds. A short notice stands in the same place, in the same font.
    void longestVerdictReadsWholeInTurn() {
        const Form& f = window_->form();
        ShowSeenWith(*window_, QStringLiteral("Deuteranopia (no green cones)"));
        Choose(OpenMenu(*window_), window_->findChild<ContrastView*>()->summary());
        const QString verdict = testing::ShownNotice(*window_);
        QVERIFY2(verdict.contains(u"as seen with deuteranopia"), qPrintable(verdict));
        const auto* line = window_->findChild<app::NoticeLabel*>();
        QVERIFY(line != nullptr);
        const QRect place = line->geometry();
        QCOMPARE(place.left(), f.shpBG->geometry().left());
        // The window's margin: where its leftmost controls, the channel names, start.
        QVERIFY(window_->width() - 1 - place.right() >= f.Label3->geometry().left());
        QVERIFY(place.top() > f.shpBG->geometry().bottom());
        QVERIFY(place.bottom() < f.sldR->geometry().top());
        QCOMPARE(QFontInfo(line->font()).pixelSize(), QFontInfo(f.lblFG->font()).pixelSize());
        const QFontMetrics metrics(line->font());
        QStringList parts{line->part()};
        while (parts.join(u' ').size() < verdict.size()) {
            QVERIFY(metrics.horizontalAdvance(parts.last()) <= place.width());
            QVERIFY(!parts.last().contains(u'\n')); // the strip holds one line
            const QString last = parts.last();
            QTRY_VERIFY_WITH_TIMEOUT(line->part() != last, 10000);
            parts << line->part();
        }
        QCOMPARE(parts.join(u' '), verdict);
        QTRY_COMPARE_WITH_TIMEOUT(testing::ShownNotice(*window_), QString(), 10000);

        Choose(OpenMenu(*window_), QStringLiteral("Copy #000000"));
        QCOMPARE(testing::ShownNotice(*window_), u"Copied #000000"_qs);
        QCOMPARE(line->geometry(), place);
        QCOMPARE(line->part(), u"Copied #000000"_qs);
        QCOMPARE(QFontInfo(line->font()).pixelSize(), QFontInfo(f.lblFG->font()).pixelSize());
    }

    void makeReadableForTheReaderShown() {
        const Form& f = window_->form();
        const Rgb red{255, 0, 0}, green{0, 255, 0};
        SetPair(*window_, red, green, false);
        ShowSeenWith(*window_, QStringLiteral("Deuteranopia (no green cones)"));
        Choose(OpenMenu(*window_), QStringLiteral("Make readable (AA)"));
        const color::ReadableResult expected =
            color::NearestReadable(red, green, color::kAaNormal, color::Vision::Deuteranopia);
        QCOMPARE(expected.outcome, color::ReadableOutcome::Changed);
        QCOMPARE(ForegroundOf(f), expected.color);
        // Not the color a reader with typical vision would be given.
        QVERIFY(expected.color != color::NearestReadable(red, green, color::kAaNormal).color);

        SetPair(*window_, red, Rgb{0x76, 0x76, 0x76}, false);
        QCOMPARE(color::NearestReadable(red, Rgb{0x76, 0x76, 0x76}, color::kAaaNormal,
                                        color::Vision::Deuteranopia)
                     .outcome,
                 color::ReadableOutcome::Unreachable);
        const QStringList before = testing::WindowState(*window_);
        Choose(OpenMenu(*window_), QStringLiteral("Make readable (AAA)"));
        QCOMPARE(testing::WindowState(*window_), before);
        QCOMPARE(testing::ShownNotice(*window_),
                 QStringLiteral("No color of this hue and saturation reaches 7:1 as seen with "
                                "deuteranopia; the best, #000000, gives 4.62:1"));
    }

private:
    std::unique_ptr<ColorWindow> window_;
};

QTEST_MAIN(ContrastViewTest)
#include "contrast_view_test.moc"
