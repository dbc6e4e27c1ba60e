// The names the program gives itself to the desktop: the application, its title in message
// boxes, its desktop entry and its version.
#pragma once

namespace app {

// The executable's name, which is also the application name --version prints.
inline constexpr char kProgramName[] = "rgb-color-selection";

// Call once, right after the QApplication exists.
void SetApplicationIdentity();

} // namespace app
