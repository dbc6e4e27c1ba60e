// The sliders' Scroll and Change handlers: recolor the preview of the color being edited and
// write the six channel fields from the sliders.
#pragma once

#include "shell/form.h"

namespace editor {

class SliderHandlers {
public:
    explicit SliderHandlers(const shell::Form& form);

    void scroll();
    void change();

private:
    void writeChannelFields();

    const shell::Form& form_;
};

} // namespace editor
