// Runs the program natively on Wayland whenever a Wayland display is there. Qt 6.4 on its own
// takes Wayland only from XDG_SESSION_TYPE=wayland, and not even then on GNOME, so on those
// desktops the program would run through XWayland.
#pragma once

#include "app/platform_preload.h"

#include <QByteArray>

namespace app {

// The platform list to give Qt, or empty to leave Qt's own choice: "wayland;xcb" when
// WAYLAND_DISPLAY is set and neither QT_QPA_PLATFORM nor -platform names a platform. Qt tries
// xcb when its Wayland plugin is not installed or cannot connect.
QByteArray NativePlatform(const PlatformChoice& choice);

// Sets QT_QPA_PLATFORM to NativePlatform's list. Before QApplication and any other thread.
void ChooseNativePlatform(int argc, char** argv);

} // namespace app
