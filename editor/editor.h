// All of the window's event handlers, wired to its controls.
#pragma once

#include "editor/decimal_entry.h"
#include "editor/field_handlers.h"
#include "editor/input_rules.h"
#include "editor/slider_handlers.h"
#include "editor/target_state.h"
#include "shell/form.h"

namespace editor {

class Editor {
public:
    Editor(const shell::Form& form, TargetState& state);

private:
    SliderHandlers sliders_;
    FieldHandlers fields_;
    InputRules inputRules_;
    DecimalEntry decimalEntry_;
};

} // namespace editor
