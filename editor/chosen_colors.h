// The one read of the two colors the user has chosen, for everything that uses them whole
// (copying, the contrast, the printed colors, swap, the nearest readable color): the color
// being edited as the sliders hold it, the other as its preview was left showing it.
#pragma once

#include "color/rgb.h"
#include "editor/target_state.h"
#include "form/form.h"

namespace editor {

struct ChosenPair {
    color::Rgb foreground;
    color::Rgb background;
};

// The color being edited, as the sliders hold it: the foreground while optFG is selected,
// otherwise the background.
color::Rgb EditedColor(const form::Form& form);

// The foreground and the background. Neither is read back from the preview's fills, so a
// preview drawn differently changes nothing here.
ChosenPair ChosenColors(const form::Form& form, const TargetState& state);

// The color not being edited.
color::Rgb OtherColor(const form::Form& form, const TargetState& state);

} // namespace editor
