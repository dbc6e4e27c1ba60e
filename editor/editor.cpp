#include "editor/editor.h"

namespace editor {

Editor::Editor(const shell::Form& form, TargetState& /*state*/)
    : sliders_(form), fields_(form), inputRules_(form), decimalEntry_(form) {}

} // namespace editor
