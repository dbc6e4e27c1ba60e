#include "app/platform_preload.h"

#include <QLibrary>
#include <QLibraryInfo>

namespace app {
namespace {

// The first entry of a list such as "xcb;wayland" without its arguments ("xcb:nograb").
QByteArray FirstPlatform(const QByteArray& list) {
    return list.split(';').constFirst().split(':').constFirst().trimmed();
}

// -platform, -platformpluginpath and -platformtheme, with one dash or two.
bool NamesPlatform(std::string_view argument) {
    if (argument.starts_with("--")) {
        argument.remove_prefix(1);
    }
    return argument.starts_with("-platform");
}

} // namespace

PlatformChoice CurrentPlatformChoice(int argc, char** argv) {
    PlatformChoice choice;
    for (int i = 1; i < argc; ++i) {
        choice.arguments.emplace_back(argv[i]);
    }
    choice.qpaPlatform = qgetenv("QT_QPA_PLATFORM");
    choice.qpaPlatformPluginPath = qgetenv("QT_QPA_PLATFORM_PLUGIN_PATH");
    choice.pluginPath = qgetenv("QT_PLUGIN_PATH");
    choice.waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    choice.sessionType = qgetenv("XDG_SESSION_TYPE");
    choice.display = qgetenv("DISPLAY");
    return choice;
}

bool WillLoadXcbFromQt(const PlatformChoice& choice) {
    for (std::string_view argument : choice.arguments) {
        if (NamesPlatform(argument)) {
            return false;
        }
    }
    if (!choice.qpaPlatformPluginPath.isEmpty() || !choice.pluginPath.isEmpty() ||
        choice.display.isEmpty()) {
        return false;
    }
    if (!choice.qpaPlatform.isEmpty()) {
        return FirstPlatform(choice.qpaPlatform) == "xcb";
    }
    return choice.waylandDisplay.isEmpty() && choice.sessionType != "wayland";
}

void PreloadPlatformPlugin(int argc, char** argv) {
    if (!WillLoadXcbFromQt(CurrentPlatformChoice(argc, argv))) {
        return;
    }
    // Through QLibrary, as Qt's plugin loader opens it: it then finds this very library loaded
    // and opens nothing again. The library stays loaded when the object goes.
    QLibrary plugin(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                    QStringLiteral("/platforms/libqxcb.so"));
    (void)plugin.load();
}

} // namespace app
