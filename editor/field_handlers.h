// The Change handlers of the six channel fields: a decimal field's text moves the sliders,
// rewrites the hexadecimal fields, recolors the preview and rewrites the summary caption of
// the color being edited; a hexadecimal field's text moves the sliders and rewrites the
// decimal fields.
#pragma once

#include "form/form.h"

namespace editor {

class FieldHandlers {
public:
    explicit FieldHandlers(const form::Form& form);

    void decimalChange();
    void hexChange();

private:
    const form::Form& form_;
};

} // namespace editor
