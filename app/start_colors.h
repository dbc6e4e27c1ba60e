// The colors the command line asks the window to start with, applied before it is first shown
// the way a user would paste them into each target, and the two colors it ends with.
#pragma once

#include "color/rgb.h"
#include "editor/target_state.h"
#include "form/form.h"

#include <QString>
#include <optional>

namespace app {

struct StartColors {
    std::optional<color::Rgb> foreground;
    std::optional<color::Rgb> background;
};

// The background first, by selecting the background and pasting it there, then the foreground
// selected again and its color pasted: the window ends editing the foreground, with every view,
// the saved colors and the first-background flag as after a user did the same. The focus stays
// where it was. Nothing happens for colors not given.
void ApplyStartColors(const form::Form& form, const StartColors& colors);

// The foreground, then the background, one #RRGGBB line each.
QString ChosenColorsText(const form::Form& form, const editor::TargetState& state);

} // namespace app
