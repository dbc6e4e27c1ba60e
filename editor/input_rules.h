// The input rules of the six channel fields: entering one selects its text, a typed key
// clears the whole-color field and is filtered by the field's kind, and a field left empty
// becomes "0".
#pragma once

#include "form/form.h"

namespace editor {

class InputRules {
public:
    explicit InputRules(const form::Form& form);

private:
    void clearColorNumber();

    const form::Form& form_;
};

} // namespace editor
