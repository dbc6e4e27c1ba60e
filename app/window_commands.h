// The commands the window offers beyond its described controls, wired together: the
// window-wide shortcuts, the preview menu, and copying and pasting whole colors.
#pragma once

#include "app/color_transfer.h"
#include "app/window_actions.h"
#include "form/form.h"

class QWidget;

namespace app {

class PreviewMenu;

class WindowCommands {
public:
    WindowCommands(QWidget* window, const form::Form& form);

private:
    ColorTransfer transfer_;
    WindowActions actions_;
    PreviewMenu* menu_; // a child of the window
};

} // namespace app
