#include "editor/chosen_colors.h"

#include "editor/preview.h"

namespace editor {

color::Rgb EditedColor(const form::Form& form) {
    return {form.sldR->channelValue(), form.sldG->channelValue(), form.sldB->channelValue()};
}

ChosenPair ChosenColors(const form::Form& form, const TargetState& state) {
    if (EditingForeground(form)) {
        return {EditedColor(form), state.shownBG};
    }
    return {state.shownFG, EditedColor(form)};
}

color::Rgb OtherColor(const form::Form& form, const TargetState& state) {
    const ChosenPair chosen = ChosenColors(form, state);
    return EditingForeground(form) ? chosen.background : chosen.foreground;
}

} // namespace editor
