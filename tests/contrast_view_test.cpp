// The contrast of the pair where the user sees it (the preview's tooltip, the menu's first
// line, the preview's accessible description, the readout on the preview), the nearest
// readable color and the swap of the two colors.
#include "app/contrast_readout.h"
#include "color/contrast.h"
#include "color/readable_color.h"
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

namespace {

constexpr auto kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

void ClickOption(OptionButton* option) {
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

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

QString PreviewToolTip(ColorWindow& w) {
    const QPoint at = w.form().shpBG->geometry().center() + QPoint(0, 50);
    QHelpEvent help(QEvent::ToolTip, at, w.mapToGlobal(at));
    QCoreApplication::sendEvent(&w, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// A right-click on the preview, as the platform delivers it; the focus stays where it is.
QMenu* OpenMenu(ColorWindow& w) {
    const QPoint at = w.form().shpBG->geometry().center() + QPoint(0, 50);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, w.mapToGlobal(at));
    QCoreApplication::sendEvent(&w, &request);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void CloseMenu() {
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
}

QAction* Item(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions()) {
        if (a->text() == text) {
            return a;
        }
    }
    return nullptr;
}

// Chooses an item as the user does: the menu closes, then the item runs.
void Choose(QMenu* menu, const QString& text) {
    QAction* item = Item(menu, text);
    QVERIFY2(item != nullptr, qPrintable(text));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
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

class ContrastViewTest : public QObject {
    Q_OBJECT

private slots:
    void init() { window_ = testing::OpenWindow(); }
    void cleanup() {
        CloseMenu();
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
                 lines.join(u'\n'));
        QVERIFY2(Description(f.shpBG).endsWith(lines.join(QStringLiteral(". "))),
                 qPrintable(Description(f.shpBG)));
        QMenu* menu = OpenMenu(*window_);
        QVERIFY(menu != nullptr);
        QCOMPARE(menu->actions().first()->text(), color::ContrastSummary(ratio));
        QVERIFY(!menu->actions().first()->isEnabled());
        if (change == u"drag") {
            CloseMenu();
            testing::ReleaseThumb(f.sldB);
        }
    }

    void readoutShowsThePairOnThePreview() {
        const Form& f = window_->form();
        const QStringList before = testing::WindowState(*window_);
        auto* readout = window_->findChild<ContrastReadout*>();
        QVERIFY(readout != nullptr);
        QVERIFY(!readout->isVisible()); // off at start
        QMenu* menu = OpenMenu(*window_);
        QAction* shown = Item(menu, QStringLiteral("Show contrast on the preview"));
        QVERIFY(shown != nullptr && shown->isCheckable() && !shown->isChecked());
        Choose(menu, shown->text());
        QVERIFY(readout->isVisible());
        QCOMPARE(readout->text(), color::ContrastSummary(21.0));
        // Inside the rounded rectangle, below the oval, over no other control.
        QVERIFY(f.shpBG->geometry().contains(readout->geometry()));
        QVERIFY(readout->geometry().top() > f.shpFG->geometry().bottom());
        for (const QWidget* w : window_->findChildren<QWidget*>()) {
            if (w != readout && w != f.shpBG && w->parentWidget() == window_.get() &&
                w->isVisible()) {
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
        QVERIFY(
            Item(OpenMenu(*window_), QStringLiteral("Show contrast on the preview"))->isChecked());
    }

    void makeReadable_data() {
        QTest::addColumn<bool>("editBackground");
        QTest::addColumn<Rgb>("fg");
        QTest::addColumn<Rgb>("bg");
        QTest::addColumn<bool>("aaa");
        QTest::newRow("gray text on white, AA")
            << false << Rgb{150, 150, 150} << Rgb{255, 255, 255} << false;
        QTest::newRow("red text on white, AAA")
            << false << Rgb{255, 0, 0} << Rgb{255, 255, 255} << true;
        QTest::newRow("blue text on black, AA") << false << Rgb{0, 0, 200} << Rgb{0, 0, 0} << false;
        QTest::newRow("gray text on mid-gray, AA")
            << false << Rgb{128, 128, 128} << Rgb{118, 118, 118} << false;
        QTest::newRow("background under black text, AAA")
            << true << Rgb{0, 0, 0} << Rgb{60, 120, 30} << true;
        QTest::newRow("already passes") << false << Rgb{0, 0, 0} << Rgb{255, 255, 255} << true;
        QTest::newRow("AAA on mid-gray cannot be reached")
            << false << Rgb{128, 128, 128} << Rgb{118, 118, 118} << true;
    }
    void makeReadable() {
        QFETCH(bool, editBackground);
        QFETCH(Rgb, fg);
        QFETCH(Rgb, bg);
        QFETCH(bool, aaa);
        const Form& f = window_->form();
        SetPair(*window_, fg, bg, editBackground);
        const double target = aaa ? color::kAaaNormal : color::kAaNormal;
        const Rgb edited = editBackground ? bg : fg;
        const Rgb other = editBackground ? fg : bg;
        const color::ReadableResult expected = color::NearestReadable(edited, other, target);
        f.txtDecimal->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(f.txtDecimal, QStringLiteral("42"));
        const QStringList before = testing::WindowState(*window_);

        Choose(OpenMenu(*window_),
               aaa ? QStringLiteral("Make readable (AAA)") : QStringLiteral("Make readable (AA)"));
        QCOMPARE(QApplication::focusWidget(), f.txtDecimal);

        switch (expected.outcome) {
        case color::ReadableOutcome::Changed:
            QCOMPARE(editBackground ? BackgroundOf(f) : ForegroundOf(f), expected.color);
            QCOMPARE(editBackground ? ForegroundOf(f) : BackgroundOf(f), other);
            QVERIFY(color::ContrastRatio(ForegroundOf(f), BackgroundOf(f)) >= target);
            QCOMPARE(f.txtDecimal->text(), QString()); // the apply step's first statement
            break;
        case color::ReadableOutcome::AlreadyPasses:
            QCOMPARE(testing::WindowState(*window_), before);
            break;
        case color::ReadableOutcome::Unreachable:
            QCOMPARE(testing::WindowState(*window_), before);
            QVERIFY(QToolTip::isVisible());
            QVERIFY(QToolTip::text().contains(QStringLiteral("reaches 7.00:1")));
            break;
        }
        QCOMPARE(QString(QTest::currentDataTag()).contains(u"cannot"),
                 expected.outcome == color::ReadableOutcome::Unreachable);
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

private:
    std::unique_ptr<ColorWindow> window_;
};

QTEST_MAIN(ContrastViewTest)
#include "contrast_view_test.moc"
