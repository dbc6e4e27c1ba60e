#include "editor/slider_handlers.h"

#include "color/integer_text.h"
#include "editor/preview.h"

namespace editor {

using color::DecimalText;
using color::HexText;

SliderHandlers::SliderHandlers(const form::Form& form) : form_(form) {
    for (form::ChannelSlider* slider : {form.sldR, form.sldG, form.sldB}) {
        QObject::connect(slider, &form::ChannelSlider::scroll, slider, [this] { scroll(); });
        QObject::connect(slider, &form::ChannelSlider::change, slider, [this] { change(); });
    }
}

void SliderHandlers::scroll() {
    // While dragging only the shape follows; the fields' own handlers recolor the text.
    RecolorPreview(form_, /*withText=*/false);
    writeChannelFields();
}

void SliderHandlers::change() {
    RecolorPreview(form_);
    writeChannelFields();
}

void SliderHandlers::writeChannelFields() {
    // Each write reads its slider afresh: a nested handler may have moved it meanwhile.
    form_.txtR->writeText(DecimalText(form_.sldR->channelValue()));
    form_.txtG->writeText(DecimalText(form_.sldG->channelValue()));
    form_.txtB->writeText(DecimalText(form_.sldB->channelValue()));
    form_.txtRH->writeText(HexText(form_.sldR->channelValue()));
    form_.txtGH->writeText(HexText(form_.sldG->channelValue()));
    form_.txtBH->writeText(HexText(form_.sldB->channelValue()));
}

} // namespace editor
