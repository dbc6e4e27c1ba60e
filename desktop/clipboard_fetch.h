// What a read of another program's clipboard off the GUI thread brings back, and the read of
// a pipe the clipboard's owner writes into, bounded in time and in length.
#pragma once

#include "desktop/clipboard_color.h"

#include <QByteArray>
#include <chrono>
#include <vector>

namespace desktop {

struct ClipboardFetch {
    enum class Outcome {
        Read,     // reading holds what the owner sent
        NoOwner,  // no program owns the clipboard
        NoAnswer, // the owner did not answer in time, or went away mid-transfer
        Cancelled,
    };
    Outcome outcome = Outcome::NoAnswer;
    ClipboardColor reading;
};

// A format of the clipboard and the read end of the pipe its owner writes it into.
struct ClipboardPipe {
    QByteArray format;
    int fd = -1;
};

// Reads the pipes in turn, best first, until one holds a color or a text; each is closed. Past
// kLongestColorBytes a pipe is refused as too long, unread. Ends at deadline, or at once on a
// write to cancelFd (-1: none).
ClipboardFetch ReadClipboardPipes(const std::vector<ClipboardPipe>& pipes,
                                  std::chrono::steady_clock::time_point deadline, int cancelFd);

} // namespace desktop
