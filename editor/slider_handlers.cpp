#include "editor/slider_handlers.h"

#include "color/integer_text.h"
#include "editor/preview.h"

namespace editor {

using color::DecimalText;
using color::HexText;

SliderHandlers::SliderHandlers(const shell::Form& form) : form_(form) {
    for (shell::ChannelSlider* slider : {form.sldR, form.sldG, form.sldB}) {
        QObject::connect(slider, &shell::ChannelSlider::scroll, slider, [this] { scroll(); });
        QObject::connect(slider, &shell::ChannelSlider::change, slider, [this] { change(); });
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
