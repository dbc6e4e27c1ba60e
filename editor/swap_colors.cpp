#include "editor/swap_colors.h"

#include "editor/apply_color.h"
#include "editor/chosen_colors.h"
#include "editor/preview.h"

namespace editor {

void SwapColors(const form::Form& form, const TargetState& state) {
    const color::Rgb edited = EditedColor(form);
    const color::Rgb other = OtherColor(form, state);
    if (edited == other) {
        return;
    }
    const bool foreground = EditingForeground(form);
    form::OptionButton* home = foreground ? form.optFG : form.optBG;
    form::OptionButton* away = foreground ? form.optBG : form.optFG;
    (void)ApplyColor(form, other);
    away->setChecked(true); // the switch's own handler saves and loads
    (void)ApplyColor(form, edited);
    home->setChecked(true);
}

} // namespace editor
