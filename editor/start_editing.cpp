#include "editor/start_editing.h"

#include "color/color_value.h"
#include "color/integer_text.h"
#include "color/summary_caption.h"
#include "editor/preview.h"

#include <cstdint>

namespace editor {
namespace {

// The summary caption of a color whose channel fields hold its decimal channel values.
QString CaptionOf(std::int32_t colorValue) {
    return color::SummaryCaption(color::DecimalText(color::RedOf(colorValue)),
                                 color::DecimalText(color::GreenOf(colorValue)),
                                 color::DecimalText(color::BlueOf(colorValue)),
                                 color::DecimalText(colorValue));
}

} // namespace

void StartEditing(const form::Form& form, TargetState& state) {
    // The foreground is edited first and starts as the sliders stand.
    const std::int32_t foreground = SliderColor(form);
    form.shpFG->setFillColor(foreground);
    state.firstBG = -1;
    form.lblFG->setCaption(CaptionOf(foreground));
    form.lblBG->setCaption(CaptionOf(
        color::ColorValue(kFirstBackground[0], kFirstBackground[1], kFirstBackground[2])));
    form.lblText->setForeColor(foreground);
}

} // namespace editor
