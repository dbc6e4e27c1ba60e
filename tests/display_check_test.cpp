// Whether start-up knows before Qt tries that no display can be opened: only when Qt would
// open an X display and nothing names one. A wrong yes refuses a window that could be shown;
// a wrong no leaves the user with Qt's abort instead of one line.
#include "app/display_check.h"

#include <QtTest>

Q_DECLARE_METATYPE(app::PlatformChoice)

class DisplayCheckTest : public QObject {
    Q_OBJECT

private slots:
    void noDisplayKnownAhead_data();
    void noDisplayKnownAhead();
};

void DisplayCheckTest::noDisplayKnownAhead_data() {
    QTest::addColumn<app::PlatformChoice>("choice");
    QTest::addColumn<bool>("refused");

    const app::PlatformChoice none; // no display, no session type, nothing asked
    QTest::newRow("nothing set") << none << true;

    app::PlatformChoice c = none;
    c.display = ":0";
    QTest::newRow("DISPLAY") << c << false;
    c = none;
    c.waylandDisplay = "wayland-0";
    QTest::newRow("WAYLAND_DISPLAY alone") << c << false;
    c = none;
    c.sessionType = "wayland";
    QTest::newRow("a Wayland session: Qt's own reason") << c << false;
    c = none;
    c.arguments = {"-display", ":1"};
    QTest::newRow("-display names one") << c << false;

    c = none;
    c.qpaPlatform = "xcb:nograb";
    QTest::newRow("QT_QPA_PLATFORM=xcb:nograb is xcb") << c << true;
    c.qpaPlatform = "offscreen";
    QTest::newRow("QT_QPA_PLATFORM=offscreen") << c << false;
    // Qt takes the last -platform, and it comes before QT_QPA_PLATFORM.
    c.arguments = {"-platform", "offscreen", "--platform", "xcb"};
    QTest::newRow("the last -platform counts") << c << true;
    c.qpaPlatform = "xcb";
    c.arguments = {"-platform", "xcb", "-platform", "offscreen"};
    QTest::newRow("the last -platform, not QT_QPA_PLATFORM") << c << false;
}

void DisplayCheckTest::noDisplayKnownAhead() {
    QFETCH(app::PlatformChoice, choice);
    QFETCH(bool, refused);
    const std::optional<QString> reason = app::NoDisplayReason(choice);
    QCOMPARE(reason.has_value(), refused);
    if (refused) {
        QCOMPARE(*reason, QStringLiteral("DISPLAY and WAYLAND_DISPLAY are unset"));
    }
}

QTEST_APPLESS_MAIN(DisplayCheckTest)
#include "display_check_test.moc"
