#include "app/start_colors.h"

#include "color/notation_format.h"
#include "editor/apply_color.h"
#include "editor/preview.h"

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

QString ChosenColorsText(const form::Form& form) {
    const color::Rgb edited = editor::EditedColor(form);
    const color::Rgb other = editor::OtherColor(form);
    const bool foreground = editor::EditingForeground(form);
    const color::Rgb fg = foreground ? edited : other;
    const color::Rgb bg = foreground ? other : edited;
    return color::FormatHashHex(fg) + u'\n' + color::FormatHashHex(bg) + u'\n';
}

} // namespace app
