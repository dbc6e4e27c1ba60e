// Loads Qt's xcb platform plugin before the font helper thread starts, when QApplication is
// going to load it anyway. Loading a library maps and protects memory, and while a second thread
// of the process runs, each such change interrupts that thread's CPU to flush its address
// translations; on a virtual machine that costs tens of microseconds each, about 50 times in
// QApplication's set-up. Loaded while the process has one thread, the plugin costs no more than
// it would have, and QApplication finds it loaded.
#pragma once

#include <QByteArray>
#include <string_view>
#include <vector>

namespace app {

// What decides which platform plugin QApplication loads, and from where.
struct PlatformChoice {
    std::vector<std::string_view> arguments; // main's, without the program name
    QByteArray qpaPlatform;                  // QT_QPA_PLATFORM
    QByteArray qpaPlatformPluginPath;        // QT_QPA_PLATFORM_PLUGIN_PATH
    QByteArray pluginPath;                   // QT_PLUGIN_PATH
    QByteArray waylandDisplay;               // WAYLAND_DISPLAY
    QByteArray sessionType;                  // XDG_SESSION_TYPE
    QByteArray display;                      // DISPLAY
};

PlatformChoice CurrentPlatformChoice(int argc, char** argv);

// True only when QApplication will surely load the xcb plugin from Qt's own plugin folder:
// nothing on the command line or in the environment names another platform or another
// folder, and no Wayland session could make Qt prefer its Wayland plugin.
bool WillLoadXcbFromQt(const PlatformChoice& choice);

// Loads the plugin when WillLoadXcbFromQt says so; otherwise does nothing. Before
// QApplication and before any other thread exists. A plugin that does not load is left to
// QApplication, which reports it as always.
void PreloadPlatformPlugin(int argc, char** argv);

} // namespace app
