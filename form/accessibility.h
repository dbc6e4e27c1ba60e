// What assistive tools see of the program's own controls: swatch frames and hex-step labels
// are buttons with a press action, the shapes are graphics that tell their color, the text
// fields editable texts read whole.
#pragma once

namespace form {

// Registers the accessibility factory for the program's own control classes; safe to call
// more than once.
void InstallAccessibility();

} // namespace form
