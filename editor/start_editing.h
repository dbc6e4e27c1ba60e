// The handlers' part of the window's start-up: the preview and the captions of both colors
// as they stand before any edit, and the flag that the background has not been edited yet.
#pragma once

#include "editor/target_state.h"
#include "form/form.h"

namespace editor {

// Runs once, after the controls exist and before the window is first shown.
void StartEditing(const form::Form& form, TargetState& state);

} // namespace editor
