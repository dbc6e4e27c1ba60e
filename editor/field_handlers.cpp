#include "editor/field_handlers.h"

#include "color/dec_value.h"
#include "color/hex_pair.h"
#include "color/integer_text.h"
#include "color/leading_value.h"
#include "color/rounding.h"
#include "color/strict_value.h"
#include "color/summary_caption.h"
#include "editor/preview.h"

#include <optional>

namespace editor {
namespace {

using color::DecimalText;
using color::HexText;

// One slider statement: skipped when its conversion failed; a value the slider refuses is
// dropped the same way. Either way the handler goes on with its next statement.
void WriteSlider(form::ChannelSlider* slider, std::optional<std::int32_t> value) {
    if (value) {
        (void)slider->writeValue(*value);
    }
}

// A hexadecimal field's text as a channel value: its digits read after "&H".
std::optional<std::int32_t> HexFieldValue(const QString& text) {
    const std::optional<double> value = color::LeadingValue(QStringLiteral("&H") + text);
    return value ? color::Round32(*value) : std::nullopt;
}

} // namespace

FieldHandlers::FieldHandlers(const form::Form& form) : form_(form) {
    for (form::TextField* field : {form.txtR, form.txtG, form.txtB}) {
        QObject::connect(field, &form::TextField::change, field, [this] { decimalChange(); });
    }
    for (form::TextField* field : {form.txtRH, form.txtGH, form.txtBH}) {
        QObject::connect(field, &form::TextField::change, field, [this] { hexChange(); });
    }
}

void FieldHandlers::decimalChange() {
    const form::Form& f = form_;
    // The caption's pairs come from the texts as they stand on entry; an unconvertible text
    // leaves its pair empty.
    const QString pairR = color::HexPair(f.txtR->text());
    const QString pairG = color::HexPair(f.txtG->text());
    const QString pairB = color::HexPair(f.txtB->text());

    WriteSlider(f.sldR, color::StrictValue(f.txtR->text()));
    WriteSlider(f.sldG, color::StrictValue(f.txtG->text()));
    WriteSlider(f.sldB, color::StrictValue(f.txtB->text()));

    f.txtRH->writeText(HexText(f.sldR->channelValue()));
    f.txtGH->writeText(HexText(f.sldG->channelValue()));
    f.txtBH->writeText(HexText(f.sldB->channelValue()));

    RecolorPreview(f);
    form::CaptionLabel* caption = EditingForeground(f) ? f.lblFG : f.lblBG;
    // With all three pairs empty there is no number, and the caption keeps its text.
    if (const std::optional<QString> dec = color::DecValue(pairB, pairG, pairR)) {
        caption->setCaption(
            color::SummaryCaption(f.txtR->text(), f.txtG->text(), f.txtB->text(), *dec));
    }
}

void FieldHandlers::hexChange() {
    const form::Form& f = form_;
    WriteSlider(f.sldR, HexFieldValue(f.txtRH->text()));
    WriteSlider(f.sldG, HexFieldValue(f.txtGH->text()));
    WriteSlider(f.sldB, HexFieldValue(f.txtBH->text()));

    f.txtR->writeText(DecimalText(f.sldR->channelValue()));
    f.txtG->writeText(DecimalText(f.sldG->channelValue()));
    f.txtB->writeText(DecimalText(f.sldB->channelValue()));

    RecolorPreview(f);
}

} // namespace editor
