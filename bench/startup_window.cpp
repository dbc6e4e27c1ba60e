// Start-up of the real program: started exactly as the program starts, the window shown,
// exposed and painted once; then the program ends. Timed as a whole process by ./bench/run.
#include "bench/first_paint.h"
#include "shell/color_window.h"
#include "shell/program.h"

int main(int argc, char** argv) {
    return shell::RunProgram(argc, argv, [](shell::ColorWindow& window) {
        return bench::ShowAndWaitForFirstPaint(window);
    });
}
