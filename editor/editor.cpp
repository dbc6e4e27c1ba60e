#include "editor/editor.h"

namespace editor {

Editor::Editor(const form::Form& form, TargetState& state)
    : sliders_(form), fields_(form), targets_(form, state), inputRules_(form), decimalEntry_(form),
      quick_(form) {}

} // namespace editor
