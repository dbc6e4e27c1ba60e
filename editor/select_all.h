// Selecting a field's whole text when the focus enters it, so typing replaces the value.
#pragma once

#include "form/text_field.h"

namespace editor {

// Caret to the start, then a selection as long as the text reads at this moment.
void SelectWholeText(form::TextField& field);

} // namespace editor
