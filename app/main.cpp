// Starts the program: one window, and the program ends when it is closed.
#include "app/application_identity.h"
#include "app/color_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app::SetApplicationIdentity();
    app::ColorWindow window;
    window.show();
    return QApplication::exec();
}
