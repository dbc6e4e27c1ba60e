#include "shell/program.h"

#include "shell/application_identity.h"
#include "shell/color_window.h"
#include "shell/fontconfig_preload.h"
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
    // The window's fonts in one stretch before any control exists, rather than each one when
    // the first control that uses it asks for it: measurably sooner to the first frame.
    LoadDescribedFonts();
    ColorWindow window;
    return run(window);
}

} // namespace shell
