// The screen picker that fits the session the program runs in.
#pragma once

#include "desktop/screen_picker.h"

#include <QWidget>
#include <memory>

namespace desktop {

enum class PickerKind { Portal, X11 };

// A Wayland session picks through the portal, also when this program runs through XWayland,
// where other windows' pixels cannot be read; an X11 session reads the screen itself.
PickerKind PickerKindFor(bool waylandSession, const QString& platformName);

// For the session this program runs in; `window` is the program's window.
std::unique_ptr<ScreenPicker> MakeScreenPicker(QWidget* window, QObject* parent = nullptr);

} // namespace desktop
