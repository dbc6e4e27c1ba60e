#include "editor/quick_commands.h"

#include <utility>

namespace editor {

QuickCommands::QuickCommands(const form::Form& form) : form_(form) {
    const std::pair<form::FrameControl*, int> swatches[] = {
        {form.fraBlk, 0}, {form.fraGry, 128}, {form.fraWht, 255}};
    for (const auto& [frame, value] : swatches) {
        QObject::connect(frame, &form::FrameControl::click, frame,
                         [this, value = value] { quickSet(value); });
    }
    // The labels' numbers do not follow the channels: Label2 and Label10 are blue.
    const std::pair<form::CaptionLabel*, form::ChannelSlider*> downs[] = {
        {form.Label1, form.sldR}, {form.Label3, form.sldG}, {form.Label2, form.sldB}};
    for (const auto& [label, slider] : downs) {
        QObject::connect(label, &form::CaptionLabel::mouseUp, label,
                         [this, slider = slider] { stepDown(slider); });
    }
    const std::pair<form::CaptionLabel*, form::ChannelSlider*> ups[] = {
        {form.Label11, form.sldR}, {form.Label9, form.sldG}, {form.Label10, form.sldB}};
    for (const auto& [label, slider] : ups) {
        QObject::connect(label, &form::CaptionLabel::mouseUp, label,
                         [this, slider = slider] { stepUp(slider); });
    }
}

void QuickCommands::quickSet(int value) {
    form_.txtDecimal->writeText(QString());
    (void)form_.sldR->writeValue(value);
    (void)form_.sldG->writeValue(value);
    (void)form_.sldB->writeValue(value);
    form_.sldR->setFocus(Qt::OtherFocusReason);
}

// A step past either end of the range is left to the slider, which refuses it.
void QuickCommands::stepDown(form::ChannelSlider* slider) {
    form_.txtDecimal->writeText(QString());
    const int v = slider->channelValue();
    const int r = v % 16;
    (void)slider->writeValue(r != 0 ? v - r : v - 16);
}

void QuickCommands::stepUp(form::ChannelSlider* slider) {
    form_.txtDecimal->writeText(QString());
    const int v = slider->channelValue();
    const int r = v % 16;
    (void)slider->writeValue(v - r + 16);
}

} // namespace editor
