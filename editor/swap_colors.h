// Trading the foreground and background colors, with the color being edited staying the one
// selected.
#pragma once

#include "editor/target_state.h"
#include "form/form.h"

namespace editor {

// Every step goes through the window's own handlers: the color being edited takes the other
// color through the apply step; a switch to the other target saves it and loads the other;
// that one takes the first color the same way; a switch back saves it and reloads the first.
void SwapColors(const form::Form& form, const TargetState& state);

} // namespace editor
