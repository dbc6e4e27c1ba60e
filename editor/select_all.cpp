#include "editor/select_all.h"

namespace editor {

void SelectWholeText(form::TextField& field) {
    field.setSelStart(0);
    field.setSelLength(static_cast<int>(field.text().size()));
}

} // namespace editor
