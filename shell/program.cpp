#include "shell/program.h"

#include "shell/application_identity.h"
#include "shell/color_window.h"
#include "shell/fontconfig_preload.h"
#include "shell/session_bus_preconnect.h"
#include "shell/window_builder.h"

#include <QApplication>

namespace shell {

int RunProgram(int& argc, char** argv, const std::function<int(ColorWindow&)>& run) {
    // fontconfig reads its configuration and font list while QApplication sets up; nothing
    // in QApplication's set-up asks for a font.
    FontconfigPreload fontconfig;
    QApplication app(argc, argv);
    SetApplicationIdentity();
    fontconfig.join();
    // The font database first, on this thread, so that the helper below does not compete
    // with it. Then the session bus while the window's fonts are loaded: the window's first
    // accessibility update, early in building it, waits for that connection.
    DescribedFontFamily();
    const SessionBusPreconnect sessionBus;
    LoadDescribedFonts();
    ColorWindow window;
    return run(window);
}

} // namespace shell
