// Starts the program: one window, and the program ends when it is closed. The command line is
// read first; with no arguments it asks for nothing.
#include "app/application_identity.h"
#include "app/color_window.h"
#include "app/command_line.h"
#include "app/font_preparation.h"
#include "app/start_colors.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    std::optional<app::CommandLineRequest> request = app::ReadCommandLineEarly(argc, argv);
    if (request && request->exit_code) {
        return *request->exit_code;
    }
    app::FontPreparation fonts(argc, argv);
    QApplication app(argc, argv);
    app::SetApplicationIdentity();
    if (!request) {
        request = app::ReadCommandLine(QApplication::arguments());
        if (request->exit_code) {
            return *request->exit_code;
        }
    }
    fonts.finish();
    app::ColorWindow window;
    // Before the first frame, so that the window's own start colors are never seen.
    app::ApplyStartColors(window.form(), request->start);
    window.show();
    const int exit_code = QApplication::exec();
    if (request->print) {
        // Every way of closing ends the event loop with the window still here to read.
        std::fputs(
            app::ChosenColorsText(window.form(), window.targetState()).toLatin1().constData(),
            stdout);
        std::fflush(stdout);
    }
    return exit_code;
}
