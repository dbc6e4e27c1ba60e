// The window-wide commands that the described controls do not offer, each an action of the
// window with its shortcuts. Every shortcut of these commands is registered here, in one
// place; the preview menu shows the same commands and their shortcuts.
#pragma once

#include <QAction>

class QWidget;

namespace app {

struct WindowActions {
    QAction* copyHex = nullptr;  // Ctrl+Shift+C
    QAction* paste = nullptr;    // Ctrl+Shift+V
    QAction* swap = nullptr;     // Ctrl+Shift+X
    QAction* pick = nullptr;     // Ctrl+Shift+P
    QAction* openMenu = nullptr; // Shift+F10 and the Menu key
};

// Creates the actions on window; their shortcuts work wherever the focus is in it.
WindowActions AddWindowActions(QWidget* window);

} // namespace app
