// How the program starts: the application set up, the window built and handed to run, whose
// result is the program's exit code. The program runs its event loop there; the start-up
// benchmark waits for the first frame instead.
#pragma once

#include <functional>

namespace shell {

class ColorWindow;

int RunProgram(int& argc, char** argv, const std::function<int(ColorWindow&)>& run);

} // namespace shell
