#include "editor/apply_color.h"

#include "color/integer_text.h"
#include "form/channel_slider.h"

namespace editor {
namespace {

bool IsChannel(int v) {
    return v >= form::ChannelSlider::kMinimum && v <= form::ChannelSlider::kMaximum;
}

} // namespace

bool ApplyColor(const form::Form& form, color::Rgb color) {
    if (!IsChannel(color.r) || !IsChannel(color.g) || !IsChannel(color.b)) {
        return false;
    }
    form.txtDecimal->writeText(QString());
    // As if the three pairs were typed: each hexadecimal write that alters its field moves
    // the sliders, and their handlers rewrite every other field, the preview and the caption.
    form.txtRH->writeText(color::HexText(color.r));
    form.txtGH->writeText(color::HexText(color.g));
    form.txtBH->writeText(color::HexText(color.b));
    // A decimal field can still hold a text its slider refused (a typed 300 over a channel
    // that already held the new value); its own handler puts it and the caption right.
    form.txtR->writeText(color::DecimalText(color.r));
    form.txtG->writeText(color::DecimalText(color.g));
    form.txtB->writeText(color::DecimalText(color.b));
    return true;
}

} // namespace editor
