// The names the program gives itself to the desktop: the application, its title in message
// boxes, and its desktop entry.
#pragma once

namespace app {

// Call once, right after the QApplication exists.
void SetApplicationIdentity();

} // namespace app
