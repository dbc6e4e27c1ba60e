// Start-up of the real program: the window built as the program builds it, shown, exposed and
// painted once; then the program ends. Timed as a whole process by ./bench/run.
#include "bench/first_paint.h"
#include "shell/application_identity.h"
#include "shell/color_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    // The same application set-up as the program itself.
    QApplication app(argc, argv);
    shell::SetApplicationIdentity();
    shell::ColorWindow window;
    return bench::ShowAndWaitForFirstPaint(window);
}
