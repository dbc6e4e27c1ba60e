// The program's command line, read with QCommandLineParser beside Qt's own options
// (-platform, -style ...). With no arguments it asks for nothing and the window opens as always.
#pragma once

#include "app/start_colors.h"

#include <QStringList>
#include <optional>

namespace app {

// Exit codes of a run the command line ends.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitContrastTooLow = 1; // --contrast: normal text fails AA
inline constexpr int kExitBadCommandLine = 2;
inline constexpr int kExitNoDisplay = 2; // the window is wanted and no display can be opened

// What the command line asks the program to do.
struct CommandLineRequest {
    // Set when the program ends at once with this code and without a window (--help,
    // --version, --contrast, a bad option or color); what it had to say is written already.
    std::optional<int> exit_code;
    // The colors the window starts with instead of its own (--foreground, --background).
    StartColors start;
    // Print both colors when the window closes (--print).
    bool print = false;
};

// Reads main's arguments before any application object exists. Qt's own options (-platform,
// -style ...) and their values are passed over and left for QApplication to take; the rest is
// the program's. What opens no window (--help, --help-all, --version, --contrast, a mistake) is
// answered here and needs no display.
CommandLineRequest ReadCommandLine(int argc, char** argv);

} // namespace app
