// Writes the program's icon as a PNG for installing: make-icon OUT.png
#include "form/window_icon.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        return 2;
    }
    return form::WindowIconImage().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
