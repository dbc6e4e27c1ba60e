// The sliders' Scroll and Change handlers: recolor the preview of the color being edited and
// write the six channel fields from the sliders.
#pragma once

#include "form/form.h"

namespace editor {

class SliderHandlers {
public:
    explicit SliderHandlers(const form::Form& form);

    void scroll();
    void change();

private:
    void writeChannelFields();

    const form::Form& form_;
};

} // namespace editor
