// The names the program gives itself to the desktop: the application, its title in message
// boxes, its desktop entry and its version.
#pragma once

namespace shell {

// The executable's name, which is also the application name --version prints.
inline constexpr char kProgramName[] = "rgb-color-selection";
// The reverse-DNS id the desktop entry, the icon and the AppStream metainfo are named by.
inline constexpr char kApplicationId[] = "io.github.rgb_color_selection.RgbColorSelection";

// Call once, before or right after the QApplication exists.
void SetApplicationIdentity();

} // namespace shell
