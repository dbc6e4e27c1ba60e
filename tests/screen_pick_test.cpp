// Picking from the screen in the window, offscreen, where the pick goes through the desktop
// portal (a fake one of the tests on a private session bus): Ctrl+Shift+P wherever the focus
// is and the preview menu's "Pick from screen" start it; a picked color lands in every view
// through the window's handlers, the focus staying put; a cancelled or failed pick changes
// nothing, and a failure says why in the preview's notice. A switch of target, another pick and
// the window's end give a pick under way up and close the portal's request.
#include "tests/support/fake_portal.h"
#include "tests/support/menus.h"
#include "tests/support/window_fixture.h"
#include "tests/support/window_state.h"

#include <QApplication>
#include <QDBusConnection>
#include <QMenu>
#include <QToolTip>
#include <QtTest>

using namespace form;
using testing::FakePortal;

namespace {

constexpr auto kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;
const QString kNotRunning =
    QStringLiteral("Picking needs the desktop portal, which is not running");

enum class Start { Shortcut, Menu };
enum class Focus { HexField, DecimalWithDigits, Slider };

} // namespace

class ScreenPickTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<testing::PortalBus> bus_;
    std::unique_ptr<FakePortal> portal_;
    std::unique_ptr<app::ColorWindow> window_;

    // Starts a pick the way the row says, from the focused control.
    void startPick(Start start) {
        const Form& f = window_->form();
        if (start == Start::Shortcut) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, kCtrlShift);
            return;
        }
        testing::RightClickAt(window_.get(), f.shpBG->geometry().center() + QPoint(0, 40));
        QMenu* menu = testing::OpenPreviewMenu();
        QVERIFY(menu != nullptr);
        QAction* pick = testing::MenuItem(menu, QStringLiteral("Pick from screen"));
        QVERIFY(pick != nullptr && pick->isEnabled());
        QCOMPARE(pick->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(pick).center());
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    }

private slots:
    void initTestCase() {
        bus_ = std::make_unique<testing::PortalBus>();
        QVERIFY2(bus_->ready(), "no private bus for the portal");
    }
    void cleanupTestCase() { bus_.reset(); }

    void init() {
        portal_ = std::make_unique<FakePortal>(bus_->connection());
        QVERIFY(portal_->serving());
        window_ = testing::OpenWindow();
        testing::SetSliders(window_->form(), 200, 10, 5);
    }

    void cleanup() {
        window_.reset();
        portal_.reset();
        QToolTip::hideText();
    }

    void pickedColorLandsInEveryView_data() {
        QTest::addColumn<Start>("start");
        QTest::addColumn<Focus>("focus");
        QTest::newRow("Ctrl+Shift+P in a hex field") << Start::Shortcut << Focus::HexField;
        QTest::newRow("Ctrl+Shift+P over digits in txtDecimal")
            << Start::Shortcut << Focus::DecimalWithDigits;
        QTest::newRow("Ctrl+Shift+P on a slider") << Start::Shortcut << Focus::Slider;
        QTest::newRow("menu, focus in a hex field") << Start::Menu << Focus::HexField;
        QTest::newRow("menu, digits in txtDecimal") << Start::Menu << Focus::DecimalWithDigits;
    }

    void pickedColorLandsInEveryView() {
        QFETCH(Start, start);
        QFETCH(Focus, focus);
        const Form& f = window_->form();
        QWidget* focused = focus == Focus::HexField ? static_cast<QWidget*>(f.txtGH)
                           : focus == Focus::Slider ? static_cast<QWidget*>(f.sldG)
                                                    : f.txtDecimal;
        focused->setFocus(Qt::TabFocusReason);
        if (focus == Focus::DecimalWithDigits) {
            QTest::keyClicks(f.txtDecimal, QStringLiteral("123"));
        }
        const auto savedBG = window_->targetState().savedBG;
        const QString backgroundCaption = f.lblBG->caption();
        portal_->results = {
            {QStringLiteral("color"), testing::PortalColor(10 / 255.0, 43 / 255.0, 3 / 255.0)}};

        startPick(start);
        QTRY_COMPARE(testing::SliderColorOf(f), color::ColorValue(10, 43, 3));
        QCOMPARE(portal_->calls, 1);
        QCOMPARE(testing::ChannelTexts(f), QStringLiteral("10|43|3|A|2B|3"));
        QCOMPARE(f.txtDecimal->text(), QString());
        QCOMPARE(f.shpFG->fillColor(), color::ColorValue(10, 43, 3));
        QCOMPARE(f.lblFG->caption(), testing::Caption(QStringLiteral("RGB ( 10, 43, 3 )"),
                                                      QStringLiteral("DEC ( 207626 )")));
        QCOMPARE(QApplication::focusWidget(), focused);
        // The offscreen platform hands the focus back to no window once the menu has closed,
        // where a desktop gives it back to the window.
        window_->activateWindow();
        QTRY_COMPARE(testing::ShownNotice(*window_), QStringLiteral("Picked #0A2B03"));
        // The other color is untouched.
        QCOMPARE(window_->targetState().savedBG, savedBG);
        QCOMPARE(f.lblBG->caption(), backgroundCaption);
    }

    void endsWithoutAColor_data() {
        QTest::addColumn<bool>("portal");
        QTest::addColumn<uint>("response");
        QTest::addColumn<QString>("told");
        QTest::newRow("cancelled: nothing said") << true << 1u << QString();
        QTest::newRow("ended in the desktop's picker (Esc): nothing said")
            << true << 2u << QString();
        QTest::newRow("no portal") << false << 0u << kNotRunning;
    }

    void endsWithoutAColor() {
        QFETCH(bool, portal);
        QFETCH(uint, response);
        QFETCH(QString, told);
        if (!portal) {
            portal_.reset();
        } else {
            portal_->response = response;
        }
        const Form& f = window_->form();
        f.txtRH->setFocus(Qt::TabFocusReason);
        const QStringList before = testing::WindowState(*window_);

        QTest::keyClick(f.txtRH, Qt::Key_P, kCtrlShift);
        if (told.isEmpty()) {
            QTRY_COMPARE(portal_->calls, 1);
            QTest::qWait(100);
            QCOMPARE(testing::ShownNotice(*window_), QString());
        } else {
            // The preview's notice, as for a refused paste.
            QTRY_COMPARE(testing::ShownNotice(*window_), told);
        }
        QCOMPARE(testing::WindowState(*window_), before);
        QCOMPARE(QApplication::focusWidget(), f.txtRH);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // A pick given up while the desktop's picker is open: its request is closed, and a late
    // answer from the portal changes nothing.
    void givenUp_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("switch to the background") << QStringLiteral("switch");
        QTest::newRow("another pick asked for") << QStringLiteral("again");
        QTest::newRow("the window goes") << QStringLiteral("close");
    }

    void givenUp() {
        QFETCH(QString, how);
        portal_->answer = FakePortal::Answer::Silent;
        portal_->results = {{QStringLiteral("color"), testing::PortalColor(0.2, 0.4, 0.8)}};
        const Form& f = window_->form();
        f.txtRH->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.txtRH, Qt::Key_P, kCtrlShift);
        QTRY_COMPARE(portal_->calls, 1);
        const QString first = portal_->requestPath;
        if (how == QLatin1String("switch")) {
            QTest::mouseClick(f.optBG, Qt::LeftButton);
            QVERIFY(f.optBG->isChecked());
        } else if (how == QLatin1String("again")) {
            QTest::keyClick(f.txtRH, Qt::Key_P, kCtrlShift);
            QTRY_COMPARE(portal_->calls, 2);
        } else {
            window_.reset();
        }
        QTRY_COMPARE(portal_->closed, QStringList{first});
        if (!window_) {
            return;
        }
        const QStringList before = testing::WindowState(*window_);
        // The first request's answer comes all the same, as a portal slow to close may send it.
        const QString second = portal_->requestPath;
        portal_->requestPath = first;
        portal_->respond();
        QTest::qWait(200);
        QCOMPARE(testing::WindowState(*window_), before);
        if (how == QLatin1String("again")) {
            // The pick asked for last still runs and lands.
            portal_->requestPath = second;
            portal_->respond();
            QTRY_COMPARE(testing::SliderColorOf(f), color::ColorValue(51, 102, 204));
            QTRY_COMPARE(testing::ShownNotice(*window_), QStringLiteral("Picked #3366CC"));
        }
    }
};

QTEST_MAIN(ScreenPickTest)
#include "screen_pick_test.moc"
