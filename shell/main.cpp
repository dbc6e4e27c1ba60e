// Starts the program: one window, and the program ends when it is closed.
#include "shell/color_window.h"
#include "shell/program.h"

#include <QApplication>

int main(int argc, char** argv) {
    return shell::RunProgram(argc, argv, [](shell::ColorWindow& window) {
        window.show();
        return QApplication::exec();
    });
}
