// Which platform the program asks Qt for: Wayland natively whenever a Wayland display is there,
// unless the user named a platform.
#include "app/native_platform.h"

#include <QtTest>

class NativePlatformTest : public QObject {
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
};

Q_DECLARE_METATYPE(app::PlatformChoice)

void NativePlatformTest::choice_data() {
    QTest::addColumn<app::PlatformChoice>("choice");
    QTest::addColumn<QByteArray>("platform");
    const QByteArray native = "wayland;xcb";

    app::PlatformChoice x11;
    x11.display = ":0";
    x11.sessionType = "x11";
    QTest::newRow("X11 session") << x11 << QByteArray();

    app::PlatformChoice c = x11;
    c.waylandDisplay = "wayland-1";
    QTest::newRow("Wayland display, session type x11") << c << native;
    const app::PlatformChoice wayland = c;

    c.sessionType.clear();
    c.display.clear();
    QTest::newRow("Wayland display only (sway from a console)") << c << native;

    c = wayland;
    c.sessionType = "wayland";
    QTest::newRow("Wayland session") << c << native;

    for (const char* value : {"xcb", "offscreen", "wayland"}) {
        c = wayland;
        c.qpaPlatform = value;
        QTest::addRow("QT_QPA_PLATFORM=%s", value) << c << QByteArray();
    }
    for (const char* argument : {"-platform", "--platform"}) {
        c = wayland;
        c.arguments = {"--print", argument, "xcb"};
        QTest::addRow("argument %s", argument) << c << QByteArray();
    }
    c = wayland;
    c.arguments = {"-platformtheme", "gtk3"};
    QTest::newRow("a theme only") << c << native;
}

void NativePlatformTest::choice() {
    QFETCH(app::PlatformChoice, choice);
    QFETCH(QByteArray, platform);
    QCOMPARE(app::NativePlatform(choice), platform);
}

QTEST_APPLESS_MAIN(NativePlatformTest)
#include "native_platform_test.moc"
