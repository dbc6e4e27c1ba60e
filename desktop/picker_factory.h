// The screen picker that fits the session the program runs in.
#pragma once

#include "desktop/screen_picker.h"

#include <QWidget>
#include <memory>
#include <optional>

namespace desktop {

enum class PickerKind { Portal, X11 };

// A Wayland session picks through the program's own picker where the desktop is a wlroots one
// (MakeScreenPicker asks it), else through the portal, also when this program runs through
// XWayland, where other windows' pixels cannot be read; an X11 session reads the screen itself.
PickerKind PickerKindFor(bool waylandSession, const QString& platformName);

// The portal's handle of the program's window: "x11:" and the window's id in hex when the
// window is an X window, else empty.
QString PortalParentWindow(const QString& platformName, std::optional<quintptr> windowId);

// For the session this program runs in; `window` is the program's window.
std::unique_ptr<ScreenPicker> MakeScreenPicker(QWidget* window, QObject* parent = nullptr);

} // namespace desktop
