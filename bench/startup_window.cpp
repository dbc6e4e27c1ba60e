// Start-up of the real program: the window built as the program builds it, shown, exposed and
// painted once; then the program ends. Timed as a whole process by ./bench/run.
#include "app/application_identity.h"
#include "app/color_window.h"
#include "bench/first_paint.h"

#include <QApplication>

int main(int argc, char** argv) {
    // The same application set-up as the program itself.
    QApplication app(argc, argv);
    app::SetApplicationIdentity();
    app::ColorWindow window;
    return bench::ShowAndWaitForFirstPaint(window);
}
