// How the program ends once its window has closed and everything it prints is written.
#pragma once

namespace app {

// Gives exitCode back for main to return, so that Qt tears down as usual (on X11 that hands a
// copied color to the clipboard manager). On Wayland it ends the process here instead: Qt 6.4's
// teardown of its display connection can wait for ever for an event thread whose prepared read
// leaked when the window closed before that thread ran, and nothing on the way out matters.
int EndAfterWindow(int exitCode);

} // namespace app
