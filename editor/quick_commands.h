// The editing aids beside the sliders: the black, gray and white swatches set all three
// channels at once, and a channel's name steps it down or up to a multiple of 16.
#pragma once

#include "form/form.h"

namespace editor {

class QuickCommands {
public:
    explicit QuickCommands(const form::Form& form);

    // Sets the three sliders to value, red first, then puts the focus on the red slider.
    void quickSet(int value);
    // To the multiple of 16 below the slider's value, or 16 lower when it is one already.
    void stepDown(form::ChannelSlider* slider);
    // To the multiple of 16 above the slider's value.
    void stepUp(form::ChannelSlider* slider);

private:
    const form::Form& form_;
};

} // namespace editor
