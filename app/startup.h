// The window's start-up, run once after its controls exist and before it is first shown.
#pragma once

#include "color/color_value.h"
#include "editor/target_state.h"
#include "form/form.h"

namespace app {

// The window's back color from start-up on; the description's slightly darker one is never
// seen on the window.
inline constexpr std::int32_t kStartupBackColor = color::ColorValue(255, 240, 223);

void RunStartup(const form::Form& form, editor::TargetState& state);

} // namespace app
