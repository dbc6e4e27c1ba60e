// Starts the program: one window, and the program ends when it is closed.
#include "shell/application_identity.h"
#include "shell/color_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::SetApplicationIdentity();
    shell::ColorWindow window;
    window.show();
    return QApplication::exec();
}
