// When start-up loads the xcb platform plugin ahead of QApplication: only when QApplication
// will surely load that very plugin from Qt's own folder. A wrong yes would load a library the
// program never uses; a wrong no only gives up the head start.
#include "app/platform_preload.h"

#include <QLibraryInfo>
#include <QtTest>
#include <dlfcn.h>

class PlatformPreloadTest : public QObject {
    Q_OBJECT

private slots:
    void decision_data();
    void decision();
    void loadsQtsOwnPlugin();
};

namespace {

// An X11 desktop session as most users start the program: nothing set but DISPLAY.
app::PlatformChoice X11Session() {
    app::PlatformChoice choice;
    choice.display = ":0";
    choice.sessionType = "x11";
    return choice;
}

} // namespace

Q_DECLARE_METATYPE(app::PlatformChoice)

void PlatformPreloadTest::decision_data() {
    QTest::addColumn<app::PlatformChoice>("choice");
    QTest::addColumn<bool>("preload");

    const app::PlatformChoice x11 = X11Session();
    QTest::newRow("X11 session, nothing asked") << x11 << true;

    app::PlatformChoice c = x11;
    c.sessionType.clear();
    QTest::newRow("no session type (Xvfb, ssh -X)") << c << true;

    for (const char* value : {"xcb", "xcb;wayland", "xcb:nograb", " xcb ;offscreen"}) {
        c = x11;
        c.qpaPlatform = value;
        QTest::addRow("QT_QPA_PLATFORM=%s", value) << c << true;
    }
    for (const char* value : {"offscreen", "wayland", "wayland;xcb", "xcbx", "minimal:xcb"}) {
        c = x11;
        c.qpaPlatform = value;
        QTest::addRow("QT_QPA_PLATFORM=%s", value) << c << false;
    }

    c = x11;
    c.waylandDisplay = "wayland-0";
    QTest::newRow("Wayland display beside X (XWayland)") << c << false;
    c.qpaPlatform = "xcb";
    QTest::newRow("Wayland display, xcb asked for") << c << true;

    c = x11;
    c.sessionType = "wayland";
    QTest::newRow("Wayland session type") << c << false;

    c = x11;
    c.display.clear();
    QTest::newRow("no DISPLAY") << c << false;

    c = x11;
    c.pluginPath = "/opt/plugins";
    QTest::newRow("QT_PLUGIN_PATH set") << c << false;
    c = x11;
    c.qpaPlatformPluginPath = "/opt/platforms";
    QTest::newRow("QT_QPA_PLATFORM_PLUGIN_PATH set") << c << false;

    for (const char* argument : {"-platform", "--platform", "-platform=offscreen",
                                 "-platformpluginpath", "-platformtheme"}) {
        c = x11;
        c.arguments = {"--foreground", "#102030", argument, "offscreen"};
        QTest::addRow("argument %s", argument) << c << false;
    }
    c = x11;
    c.arguments = {"--print", "--foreground", "#102030"};
    QTest::newRow("the program's own arguments") << c << true;
}

void PlatformPreloadTest::decision() {
    QFETCH(app::PlatformChoice, choice);
    QFETCH(bool, preload);
    QCOMPARE(app::WillLoadXcbFromQt(choice), preload);
}

void PlatformPreloadTest::loadsQtsOwnPlugin() {
    const QByteArray plugin = QFile::encodeName(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                                                QStringLiteral("/platforms/libqxcb.so"));
    QVERIFY2(dlopen(plugin.constData(), RTLD_LAZY | RTLD_NOLOAD) == nullptr, "loaded already");
    // No X server is needed: the library is only loaded, not started.
    for (const char* name : {"QT_QPA_PLATFORM_PLUGIN_PATH", "QT_PLUGIN_PATH", "WAYLAND_DISPLAY"}) {
        qunsetenv(name);
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", ":99");
    char program[] = "rgb-color-selection";
    char* argv[] = {program, nullptr};
    app::PreloadPlatformPlugin(1, argv);
    void* loaded = dlopen(plugin.constData(), RTLD_LAZY | RTLD_NOLOAD);
    QVERIFY2(loaded != nullptr, plugin.constData());
    dlclose(loaded);
}

QTEST_APPLESS_MAIN(PlatformPreloadTest)
#include "platform_preload_test.moc"
