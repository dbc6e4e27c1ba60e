// Start-up of the real program: the window built as the program builds it, shown, exposed and
// painted once; then the program ends. ./bench/run times it to its first frame.
#include "app/application_identity.h"
#include "app/color_window.h"
#include "app/font_preparation.h"
#include "bench/first_paint.h"

#include <QApplication>

int main(int argc, char** argv) {
    // The same application set-up as the program itself.
    app::FontPreparation fonts(argc, argv);
    QApplication app(argc, argv);
    app::SetApplicationIdentity();
    fonts.finish();
    app::ColorWindow window;
    return bench::ShowAndWaitForFirstPaint(window);
}
