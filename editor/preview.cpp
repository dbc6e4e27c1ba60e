#include "editor/preview.h"

#include "color/color_value.h"

namespace editor {

std::int32_t SliderColor(const form::Form& form) {
    return color::ColorValue(form.sldR->channelValue(), form.sldG->channelValue(),
                             form.sldB->channelValue());
}

bool EditingForeground(const form::Form& form) {
    return form.optFG->optionValue() == -1;
}

void RecolorPreview(const form::Form& form, bool withText) {
    if (EditingForeground(form)) {
        form.shpFG->setFillColor(SliderColor(form));
        if (withText) {
            form.lblText->setForeColor(SliderColor(form));
        }
    } else {
        form.shpBG->setFillColor(SliderColor(form));
    }
}

} // namespace editor
