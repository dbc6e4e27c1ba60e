// Starts the program: one window, and the program ends when it is closed. The command line is
// read first; with no arguments it asks for nothing. Without a display it ends in one line.
#include "app/application_identity.h"
#include "app/color_window.h"
#include "app/command_line.h"
#include "app/display_check.h"
#include "app/font_preparation.h"
#include "app/process_end.h"
#include "app/start_colors.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    // The command line first, with no application object: what opens no window ends here.
    const app::CommandLineRequest request = app::ReadCommandLine(argc, argv);
    if (request.exit_code) {
        return *request.exit_code;
    }
    // The window is wanted: a display must be there to show it.
    if (const std::optional<QString> reason =
            app::NoDisplayReason(app::CurrentPlatformChoice(argc, argv))) {
        app::ReportNoDisplay(*reason);
        return app::kExitNoDisplay;
    }
    app::FontPreparation fonts(argc, argv);
    app::PlatformStart platform;
    QApplication app(argc, argv);
    platform.pass();
    app::SetApplicationIdentity();
    fonts.finish();
    int exit_code = 0;
    {
        app::ColorWindow window;
        // Before the first frame, so that the window's own start colors are never seen.
        app::ApplyStartColors(window.form(), request.start);
        window.show();
        exit_code = QApplication::exec();
        if (request.print) {
            // Every way of closing ends the event loop with the window still here to read.
            std::fputs(
                app::ChosenColorsText(window.form(), window.targetState()).toLatin1().constData(),
                stdout);
            std::fflush(stdout);
        }
    }
    return app::EndAfterWindow(exit_code);
}
