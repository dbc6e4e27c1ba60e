// Whether the window can be shown at all, asked before and while QApplication starts: where no
// display can be opened the program says so in one line and exits with 2, instead of Qt's
// abort with several lines of its own.
#pragma once

#include "app/platform_preload.h"

#include <QString>
#include <optional>

namespace app {

// The reason no display can be opened, known before Qt tries: Qt would open an X display
// (nothing names another platform, no Wayland session), no -display names one, and neither
// DISPLAY nor WAYLAND_DISPLAY is set. Nothing when a display may be there.
std::optional<QString> NoDisplayReason(const PlatformChoice& choice);

// Writes "rgb-color-selection: cannot open a display (REASON)" as one line on standard error.
void ReportNoDisplay(const QString& reason);

// Held while QApplication is made: Qt's messages wait, and when Qt gives up for want of a
// platform, its first message is the reason ReportNoDisplay gives, and the program ends at once
// with kExitNoDisplay. pass() (or the end of the object) passes the held messages on as usual.
class PlatformStart {
public:
    PlatformStart();
    ~PlatformStart();
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;

    void pass();

private:
    bool holding_ = true;
};

} // namespace app
