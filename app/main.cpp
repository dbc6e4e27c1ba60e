// Starts the program: one window, and the program ends when it is closed. The command line is
// read first; with no arguments it asks for nothing.
#include "app/application_identity.h"
#include "app/color_window.h"
#include "app/command_line.h"

#include <QApplication>

int main(int argc, char** argv) {
    std::optional<app::CommandLineRequest> request = app::ReadCommandLineEarly(argc, argv);
    if (request && request->exit_code) {
        return *request->exit_code;
    }
    QApplication app(argc, argv);
    app::SetApplicationIdentity();
    if (!request) {
        request = app::ReadCommandLine(QApplication::arguments());
        if (request->exit_code) {
            return *request->exit_code;
        }
    }
    app::ColorWindow window;
    window.show();
    return QApplication::exec();
}
