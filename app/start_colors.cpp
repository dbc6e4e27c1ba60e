#include "app/start_colors.h"

#include "color/notation_format.h"
#include "editor/apply_color.h"
#include "editor/chosen_colors.h"

namespace app {

void ApplyStartColors(const form::Form& form, const StartColors& colors) {
    if (colors.background) {
        // The option buttons' own Click handlers switch the target, as a click on them would.
        form.optBG->click();
        editor::ApplyColor(form, *colors.background);
        form.optFG->click();
    }
    if (colors.foreground) {
        editor::ApplyColor(form, *colors.foreground);
    }
}

QString ChosenColorsText(const form::Form& form, const editor::TargetState& state) {
    const editor::ChosenPair chosen = editor::ChosenColors(form, state);
    return color::FormatHashHex(chosen.foreground) + u'\n' +
           color::FormatHashHex(chosen.background) + u'\n';
}

} // namespace app
