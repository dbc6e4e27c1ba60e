// Starts the program: one window, and the program ends when it is closed.
#include "shell/color_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rgb-color-selection"));
    QApplication::setApplicationDisplayName(QStringLiteral("RGB Color selection"));
    QApplication::setDesktopFileName(QStringLiteral("rgb-color-selection"));
    shell::ColorWindow window;
    window.show();
    return QApplication::exec();
}
