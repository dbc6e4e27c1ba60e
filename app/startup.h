// The window's own part of start-up, run once after its controls exist and before it is first
// shown: its back colors and the swatches centred in their frames.
#pragma once

#include "color/color_value.h"
#include "form/form.h"

namespace app {

// The window's back color from start-up on; the description's slightly darker one is never
// seen on the window.
inline constexpr std::int32_t kStartupBackColor = color::ColorValue(255, 240, 223);

void RunStartup(const form::Form& form);

} // namespace app
