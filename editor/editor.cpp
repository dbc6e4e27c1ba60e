#include "editor/editor.h"

namespace editor {

Editor::Editor(const shell::Form& form, TargetState& state)
    : sliders_(form), fields_(form), targets_(form, state), quick_(form) {}

} // namespace editor
