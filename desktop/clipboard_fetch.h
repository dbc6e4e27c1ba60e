// What a read of another program's clipboard off the GUI thread asks for and brings back, and
// the read of the pipes the clipboard's owner writes into, bounded in time and in length.
#pragma once

#include "desktop/clipboard_color.h"

#include <QByteArray>
#include <chrono>
#include <vector>

namespace desktop {

// Which of the desktop's clipboards is read: the one of copy and paste, or the selection that
// a middle click pastes.
enum class Selection { Clipboard, Primary };

// What a read is for: a color (its color data, else its text) or the text alone.
enum class ClipboardWant { Color, Text };

// The formats asked for, best first.
std::vector<QByteArrayView> WantedFormats(ClipboardWant want);

struct ClipboardFetch {
    enum class Outcome {
        Read,     // format and bytes hold what the owner sent
        NoOwner,  // no program owns the clipboard
        NoText,   // the owner offers none of the formats wanted (an image, say)
        TooLong,  // longer than kLongestColorBytes: refused unread
        NoAnswer, // the owner did not answer in time, or went away mid-transfer
        Cancelled,
    };
    Outcome outcome = Outcome::NoAnswer;
    QByteArray format;
    QByteArray bytes;
};

// A format of the clipboard and the read end of the pipe its owner writes it into.
struct ClipboardPipe {
    QByteArray format;
    int fd = -1;
};

// Reads the pipes in turn, best first, until one holds what is Usable; each is closed. Past
// kLongestColorBytes a pipe is refused as too long, unread. Ends at deadline, or at once on a
// write to cancelFd (-1: none).
ClipboardFetch ReadClipboardPipes(const std::vector<ClipboardPipe>& pipes,
                                  std::chrono::steady_clock::time_point deadline, int cancelFd);

} // namespace desktop
