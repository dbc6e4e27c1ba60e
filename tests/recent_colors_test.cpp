// The preview menu's "Recent colors", offscreen: what enters the list and what does not, the
// cap and the order, a recent color applied through the window's own handlers, the two texts
// that copy them all, the swatches, what a screen reader is told of each item, and the list
// empty and disabled until a color enters.
#include "app/start_colors.h"
#include "app/swatch_icon.h"
#include "tests/support/fake_portal.h"
#include "tests/support/menus.h"
#include "tests/support/slider_drag.h"
#include "tests/support/window_fixture.h"
#include "tests/support/window_state.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QMenu>
#include <QMimeData>
#include <QStyle>
#include <QToolTip>
#include <QtTest>

using namespace form;
using testing::ClickOption;
using testing::ClosePopups;
using testing::MenuItem;
using testing::OpenPreviewMenu;
using testing::ShownNotice;

namespace {

constexpr auto kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;
const QString kRecent = QStringLiteral("Recent colors");
const QString kCopyCss = QStringLiteral("Copy all as CSS custom properties");
const QString kCopyGimp = QStringLiteral("Copy all as a GIMP palette");

QMenu* OpenMenu(app::ColorWindow& w) {
    testing::RightClickAt(&w, w.form().shpBG->geometry().center() + QPoint(0, 40));
    return OpenPreviewMenu();
}

// The "Recent colors" item of the open preview menu.
QAction* RecentItem(QMenu* menu) {
    return menu != nullptr ? MenuItem(menu, kRecent) : nullptr;
}

// The texts of the submenu's color items, newest first, read from a menu opened for it.
QStringList RecentTexts(app::ColorWindow& w) {
    QAction* recent = RecentItem(OpenMenu(w));
    QStringList texts;
    if (recent != nullptr && recent->isEnabled() && recent->menu() != nullptr) {
        for (const QAction* item : recent->menu()->actions()) {
            if (item->isSeparator()) {
                break;
            }
            texts << item->text();
        }
    }
    ClosePopups();
    return texts;
}

} // namespace

class RecentColorsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::PortalBus> bus_;
    std::unique_ptr<testing::FakePortal> portal_;
    std::unique_ptr<app::ColorWindow> window_;

    const Form& f() const { return window_->form(); }

    void paste(const QString& text) {
        const QStringList before = testing::WindowState(*window_);
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(f().cmdQuit, Qt::Key_V, kCtrlShift);
        // A paste ends with a changed window or a notice of its refusal.
        QTRY_VERIFY(testing::WindowState(*window_) != before || !ShownNotice(*window_).isEmpty());
    }

    void choose(const QString& submenu, const QString& item) {
        QVERIFY(testing::ChooseInSubmenu(OpenMenu(*window_), submenu, item));
    }

    void chooseInMenu(const QString& item) {
        QMenu* menu = OpenMenu(*window_);
        QVERIFY(menu != nullptr);
        QAction* action = MenuItem(menu, item);
        QVERIFY(action != nullptr);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    }

    // One step of a row: a verb and what it takes, as a person would do it.
    void act(const QString& step) {
        const QString verb = step.section(u' ', 0, 0);
        const QString rest = step.section(u' ', 1);
        if (verb == u"pick") {
            portal_->results = {
                {QStringLiteral("color"), testing::PortalColor(10 / 255.0, 43 / 255.0, 3 / 255.0)}};
            QTest::keyClick(f().cmdQuit, Qt::Key_P, kCtrlShift);
            QTRY_COMPARE(testing::SliderColorOf(f()), color::ColorValue(10, 43, 3));
        } else if (verb == u"paste") {
            paste(rest);
        } else if (verb == u"copy") {
            QTest::keyClick(f().cmdQuit, Qt::Key_C, kCtrlShift);
        } else if (verb == u"copyas") {
            choose(QStringLiteral("Copy as"), rest);
        } else if (verb == u"readable") {
            chooseInMenu(QStringLiteral("Make readable (AA)"));
        } else if (verb == u"swap") {
            QTest::keyClick(f().cmdQuit, Qt::Key_X, kCtrlShift);
        } else if (verb == u"set") {
            const QStringList v = rest.split(u' ');
            testing::SetSliders(f(), v[0].toInt(), v[1].toInt(), v[2].toInt());
        } else if (verb == u"drag") {
            testing::PressThumbAndMove(f().sldR, {100, rest.toInt()});
            testing::ReleaseThumb(f().sldR);
        } else if (verb == u"type") {
            f().txtRH->setFocus(Qt::TabFocusReason);
            QTest::keyClick(f().txtRH, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(f().txtRH, rest);
            f().cmdQuit->setFocus(Qt::TabFocusReason);
        } else if (verb == u"switch") {
            ClickOption(f().optFG->isChecked() ? f().optBG : f().optFG);
        } else if (verb == u"choose") {
            choose(kRecent, rest);
        } else {
            QFAIL(qPrintable(u"no such step: "_qs + step));
        }
    }

private slots:
    void initTestCase() {
        bus_ = std::make_unique<testing::PortalBus>();
        QVERIFY2(bus_->ready(), "no private bus for the portal");
    }
    void cleanupTestCase() { bus_.reset(); }

    void init() {
        portal_ = std::make_unique<testing::FakePortal>(bus_->connection());
        QVERIFY(portal_->serving());
        QGuiApplication::clipboard()->clear();
        window_ = testing::OpenWindow();
        f().cmdQuit->setFocus(Qt::TabFocusReason);
    }
    void cleanup() {
        ClosePopups();
        QToolTip::hideText();
        window_.reset();
        portal_.reset();
    }

    void entries_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("listed");
        const auto row = [](const char* tag, QStringList steps, QStringList listed) {
            QTest::newRow(tag) << steps << listed;
        };
        row("a pick", {"pick"}, {"#0A2B03 — picked"});
        row("a paste", {"paste  #1a2b3c\n"}, {"#1A2B3C — pasted"});
        row("a refused paste", {"paste tomatoe"}, {});
        row("Ctrl+Shift+C", {"set 26 43 60", "copy"}, {"#1A2B3C — copied"});
        row("Copy as", {"set 26 43 60", "copyas rgb(26, 43, 60)"}, {"#1A2B3C — copied"});
        row("Make readable", {"set 150 150 150", "readable"}, {"#767676 — made readable"});
        row("a swap: both colors, the one now edited on top", {"set 26 43 60", "swap"},
            {"#FFFFFF — swapped", "#1A2B3C — swapped"});
        row("a swap of two equal colors", {"set 255 255 255", "swap"}, {});
        row("a switch after a drag", {"drag 150", "switch"},
            {"#960000 — edited as the foreground"});
        row("a switch after typing in the background", {"switch", "type 80", "switch"},
            {"#80FFFF — edited as the background"});
        row("switches without an edit", {"switch", "switch"}, {});
        row("a switch after an edit undone", {"drag 150", "drag 0", "switch"}, {});
        row("a drag alone", {"drag 150"}, {});
        row("typing alone", {"type 80"}, {});
        row("a pasted color left by a switch stays pasted", {"paste #1a2b3c", "switch"},
            {"#1A2B3C — pasted"});
        row("an edit after a paste, then a switch", {"paste #1a2b3c", "drag 150", "switch"},
            {"#962B3C — edited as the foreground", "#1A2B3C — pasted"});
        row("a repeat moves to the top, once", {"paste #1a2b3c", "paste #abcdef", "paste #1a2b3c"},
            {"#1A2B3C — pasted", "#ABCDEF — pasted"});
        row("a repeat tells what brought it in last", {"paste #1a2b3c", "copy"},
            {"#1A2B3C — copied"});
        row("a recent color chosen moves to the top with its reason",
            {"pick", "paste #abcdef", "choose #0A2B03 — picked"},
            {"#0A2B03 — picked", "#ABCDEF — pasted"});
    }
    void entries() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, listed);
        for (const QString& step : steps) {
            act(step);
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        QCOMPARE(RecentTexts(*window_), listed);
    }

    // Twelve at most, newest first: the oldest go.
    void keepsTheTwelveNewest() {
        QStringList expected;
        for (int n = 1; n <= 14; ++n) {
            testing::SetSliders(f(), n, 0, 0);
            QTest::keyClick(f().cmdQuit, Qt::Key_C, kCtrlShift);
            expected.prepend(
                QStringLiteral("#%1 — copied")
                    .arg(QStringLiteral("%1").arg(n, 2, 16, QLatin1Char('0')).toUpper() +
                         u"0000"_qs));
        }
        expected.resize(12);
        QCOMPARE(RecentTexts(*window_), expected);
    }

    // Chosen, a recent color goes through the apply step: txtDecimal emptied, the hexadecimal
    // fields written, their handlers moving the sliders, the other fields, the preview and the
    // caption, the other color left alone; the notice names it.
    void appliesThroughTheWindowsHandlers_data() {
        QTest::addColumn<bool>("background");
        QTest::newRow("to the foreground") << false;
        QTest::newRow("to the background") << true;
    }
    void appliesThroughTheWindowsHandlers() {
        QFETCH(bool, background);
        act(QStringLiteral("paste #1a2b3c"));
        act(QStringLiteral("paste #abcdef"));
        if (background) {
            act(QStringLiteral("switch"));
        }
        f().txtDecimal->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(f().txtDecimal, QStringLiteral("123"));
        const editor::TargetState saved = window_->targetState();
        ShapeControl* otherShape = background ? f().shpFG : f().shpBG;
        CaptionLabel* otherCaption = background ? f().lblFG : f().lblBG;
        const std::int32_t otherFill = otherShape->fillColor();
        const QString otherText = otherCaption->caption();
        QSignalSpy hexChanges(f().txtRH, &TextField::change);

        act(QStringLiteral("choose #1A2B3C — pasted"));

        const std::int32_t value = color::ColorValue(26, 43, 60);
        QCOMPARE(hexChanges.count(), 1);
        QCOMPARE(testing::ChannelTexts(f()), QStringLiteral("26|43|60|1A|2B|3C"));
        QCOMPARE(f().txtDecimal->text(), QString());
        QCOMPARE(testing::SliderColorOf(f()), value);
        QCOMPARE((background ? f().shpBG : f().shpFG)->fillColor(), value);
        QCOMPARE((background ? f().lblBG : f().lblFG)->caption(),
                 testing::Caption(testing::Rgb(26, 43, 60), testing::Dec(value)));
        if (!background) {
            QCOMPARE(f().lblText->foreColor(), value);
        }
        QCOMPARE(otherShape->fillColor(), otherFill);
        QCOMPARE(otherCaption->caption(), otherText);
        QCOMPARE(background ? window_->targetState().savedFG : window_->targetState().savedBG,
                 background ? saved.savedFG : saved.savedBG);
        window_->activateWindow();
        QTRY_COMPARE(ShownNotice(*window_), QStringLiteral("Applied #1A2B3C"));
        QCOMPARE(RecentTexts(*window_).first(), QStringLiteral("#1A2B3C — pasted"));
    }

    void copiesThemAll_data() {
        QTest::addColumn<QStringList>("pastes");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("notice");
        const QStringList three{"#1a2b3c", "#abcdef", "#000000"};
        QTest::newRow("CSS custom properties, newest first")
            << three << kCopyCss
            << "--color-1: #000000;\n--color-2: #abcdef;\n--color-3: #1a2b3c;\n"
            << "Copied 3 colors as CSS custom properties";
        QTest::newRow("a GIMP palette, newest first")
            << three << kCopyGimp
            << "GIMP Palette\nName: Recent colors\nColumns: 3\n#\n"
               "  0   0   0\t#000000\n171 205 239\t#abcdef\n 26  43  60\t#1a2b3c\n"
            << "Copied 3 colors as a GIMP palette";
        QTest::newRow("one color as CSS")
            << QStringList{"#1a2b3c"} << kCopyCss << "--color-1: #1a2b3c;\n"
            << "Copied 1 color as CSS custom properties";
        QTest::newRow("one color as a palette")
            << QStringList{"#fff"} << kCopyGimp
            << "GIMP Palette\nName: Recent colors\nColumns: 1\n#\n255 255 255\t#ffffff\n"
            << "Copied 1 color as a GIMP palette";
    }
    void copiesThemAll() {
        QFETCH(QStringList, pastes);
        QFETCH(QString, item);
        QFETCH(QString, text);
        QFETCH(QString, notice);
        for (const QString& color : pastes) {
            act(u"paste "_qs + color);
        }
        const QStringList before = testing::WindowState(*window_);
        const QStringList listed = RecentTexts(*window_);

        choose(kRecent, item);

        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasColor());
        window_->activateWindow();
        QTRY_COMPARE(ShownNotice(*window_), notice);
        QCOMPARE(testing::WindowState(*window_), before);
        QCOMPARE(RecentTexts(*window_), listed);
    }

    // The CSS text pasted back as one block holds several colors: refused, nothing changes.
    void theCssBlockPastesAsNoColor() {
        act(QStringLiteral("paste #1a2b3c"));
        act(QStringLiteral("paste #abcdef"));
        choose(kRecent, kCopyCss);
        const QStringList before = testing::WindowState(*window_);
        const QStringList listed = RecentTexts(*window_);
        QTest::keyClick(f().cmdQuit, Qt::Key_V, kCtrlShift);
        QTRY_VERIFY(!ShownNotice(*window_).isEmpty() &&
                    !ShownNotice(*window_).startsWith(u"Copied"));
        QCOMPARE(testing::WindowState(*window_), before);
        QCOMPARE(RecentTexts(*window_), listed);
    }

    // Each item: its color's swatch at the screen's scale, and its text as its accessible name;
    // the copy items after the colors.
    void itemsShowAndSayTheirColor() {
        act(QStringLiteral("paste #1a2b3c"));
        act(QStringLiteral("pick"));
        QAction* recent = RecentItem(OpenMenu(*window_));
        QVERIFY(recent != nullptr && recent->isEnabled() && recent->menu() != nullptr);
        QMenu* sub = recent->menu();
        const qreal ratio = window_->devicePixelRatio();
        const int side = sub->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, sub);
        const QList<QAction*> items = sub->actions();
        QCOMPARE(items.size(), 5);
        const std::pair<QString, QColor> colors[] = {{"#0A2B03 — picked", QColor(10, 43, 3)},
                                                     {"#1A2B3C — pasted", QColor(26, 43, 60)}};
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(items[i]->text(), colors[i].first);
            const QPixmap swatch = items[i]->icon().pixmap(QSize(side, side), ratio);
            QCOMPARE(swatch.devicePixelRatio(), ratio);
            QCOMPARE(swatch.size(), QSize(side, side) * ratio);
            QCOMPARE(swatch.toImage().pixelColor(swatch.width() / 2, swatch.height() / 2),
                     colors[i].second);
        }
        QVERIFY(items[2]->isSeparator());
        QCOMPARE(items[3]->text(), kCopyCss);
        QCOMPARE(items[4]->text(), kCopyGimp);

        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(sub);
        QVERIFY(menu != nullptr);
        QStringList names;
        for (int i = 0; i < menu->childCount(); ++i) {
            if (menu->child(i)->role() == QAccessible::MenuItem) {
                names << menu->child(i)->text(QAccessible::Name);
            }
        }
        QCOMPARE(names, (QStringList{colors[0].first, colors[1].first, kCopyCss, kCopyGimp}));
    }

    // Drawn for the device pixels: a frame one device pixel wide, the color inside it.
    void swatchAtTwiceTheScale() {
        const QPixmap swatch = app::SwatchIcon({26, 43, 60}, 16, 2.0).pixmap(QSize(16, 16), 2.0);
        QCOMPARE(swatch.size(), QSize(32, 32));
        QCOMPARE(swatch.devicePixelRatio(), 2.0);
        const QImage image = swatch.toImage();
        QCOMPARE(image.pixelColor(0, 0), QColor(128, 128, 128));
        QCOMPARE(image.pixelColor(1, 1), QColor(26, 43, 60));
        QCOMPARE(image.pixelColor(30, 30), QColor(26, 43, 60));
        QCOMPARE(image.pixelColor(31, 16), QColor(128, 128, 128));
    }

    // Nothing at start, not even the colors the command line starts with: disabled, and its
    // tooltip says why.
    void emptyAtStart_data() {
        QTest::addColumn<bool>("startColors");
        QTest::newRow("the window's own colors") << false;
        QTest::newRow("colors from the command line") << true;
    }
    void emptyAtStart() {
        QFETCH(bool, startColors);
        if (startColors) {
            window_.reset();
            auto w = std::make_unique<app::ColorWindow>();
            app::ApplyStartColors(w->form(), {color::Rgb{26, 43, 60}, color::Rgb{171, 205, 239}});
            w->show();
            QApplication::setActiveWindow(w.get());
            QVERIFY(QTest::qWaitForWindowActive(w.get()));
            window_ = std::move(w);
        }
        QMenu* menu = OpenMenu(*window_);
        QAction* recent = RecentItem(menu);
        QVERIFY(recent != nullptr);
        QVERIFY(!recent->isEnabled());
        QCOMPARE(recent->statusTip(), QStringLiteral("No colors yet in this run"));
        const QPoint at = menu->actionGeometry(recent).center();
        QHelpEvent hover(QEvent::ToolTip, at, menu->mapToGlobal(at));
        QCoreApplication::sendEvent(menu, &hover);
        QTRY_COMPARE(testing::ShownToolTip(), QStringLiteral("No colors yet in this run"));
        // Its place: below the ways a color comes in, above the contrast's items.
        const QList<QAction*> items = menu->actions();
        const qsizetype place = items.indexOf(recent);
        QCOMPARE(items[place - 1]->text(), QStringLiteral("Pick from screen"));
        QVERIFY(items[place + 1]->isSeparator());
    }
};

QTEST_MAIN(RecentColorsTest)
#include "recent_colors_test.moc"
