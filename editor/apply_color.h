// The one way a whole color from outside the window's own controls (the clipboard, the
// screen, the command line, a computed color) becomes the color being edited.
#pragma once

#include "color/rgb.h"
#include "form/form.h"

namespace editor {

// Makes color the color being edited as the window's own commands do: txtDecimal is emptied
// first, then the channel fields are written and their handlers carry the color into the
// sliders, the other fields, the preview and the summary caption. The other color's saved
// channels and the focus stay as they are. A channel outside 0 to 255 changes nothing and
// gives false.
bool ApplyColor(const form::Form& form, color::Rgb color);

} // namespace editor
