// The whole-color field: it takes digits only, Enter moves on to the next control, and
// leaving it applies the number typed as red, green and blue through the hexadecimal fields.
#pragma once

#include "form/form.h"

#include <cstdint>

namespace editor {

class DecimalEntry {
public:
    explicit DecimalEntry(const form::Form& form);

private:
    void keyPress(std::int16_t& code);
    void lostFocus();

    const form::Form& form_;
};

} // namespace editor
