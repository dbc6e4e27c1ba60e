// Reading the color being edited from the sliders and recoloring the preview of whichever
// color the option buttons have chosen.
#pragma once

#include "form/form.h"

#include <cstdint>

namespace editor {

// ColorValue of the three sliders as they stand now.
std::int32_t SliderColor(const form::Form& form);

bool EditingForeground(const form::Form& form);

// Foreground: fills the oval and then colors the sample text (unless withText is false);
// background: fills the rounded rectangle.
void RecolorPreview(const form::Form& form, bool withText = true);

} // namespace editor
