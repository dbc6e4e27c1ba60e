// Reading another program's X11 clipboard the ICCCM way, on a connection of its own with a
// small invisible window: TARGETS first, then the best format offered, INCR transfers chunk by
// chunk. It blocks until the owner answers or the time is up, so it runs off the GUI thread.
#pragma once

#include "desktop/clipboard_fetch.h"

#include <QByteArray>
#include <chrono>

namespace desktop {

// Reads CLIPBOARD or PRIMARY, for what is wanted, on the X display named display (empty:
// $DISPLAY) until deadline. Each read has a property of its own on its window, so nothing
// an owner still sends for an ended read reaches it. A write to the file descriptor cancelFd
// (-1: none) ends the read at once.
ClipboardFetch FetchX11Clipboard(const QByteArray& display, Selection selection, ClipboardWant want,
                                 std::chrono::steady_clock::time_point deadline, int cancelFd);

} // namespace desktop
