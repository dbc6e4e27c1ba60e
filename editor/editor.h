// All of the window's event handlers, wired to its controls.
#pragma once

#include "editor/decimal_entry.h"
#include "editor/field_handlers.h"
#include "editor/input_rules.h"
#include "editor/quick_commands.h"
#include "editor/slider_handlers.h"
#include "editor/target_state.h"
#include "editor/target_switch.h"
#include "form/form.h"

namespace editor {

class Editor {
public:
    Editor(const form::Form& form, TargetState& state);

private:
    SliderHandlers sliders_;
    FieldHandlers fields_;
    TargetSwitch targets_;
    InputRules inputRules_;
    DecimalEntry decimalEntry_;
    QuickCommands quick_;
};

} // namespace editor
