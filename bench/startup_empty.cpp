// The yardstick for start-up: an empty Qt window of the program's size with one label,
// shown, exposed and painted once with the same wait; then the program ends.
#include "bench/first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rgb-color-selection"));
    QApplication::setApplicationDisplayName(QStringLiteral("RGB Color selection"));
    QApplication::setDesktopFileName(QStringLiteral("rgb-color-selection"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("RGB Color selection"));
    window.setFixedSize(678, 395);
    auto* label = new QLabel(QStringLiteral("This is what text will look like"), &window);
    label->move(20, 20);
    return bench::ShowAndWaitForFirstPaint(window);
}
