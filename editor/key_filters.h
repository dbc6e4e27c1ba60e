// Which typed keys the channel fields let through, by the key's 16-bit character code.
#pragma once

#include "form/text_field.h"

#include <cstdint>

namespace editor {

using form::kBackspaceCode;
using form::kEnterCode;

// Digits and Backspace pass; anything else becomes 0, which cancels the key.
void FilterDecimalKey(std::int16_t& code);

// The code becomes that of its uppercase form; then the letters G to Z are cancelled and
// everything else (digits, A to F, Backspace, Enter, punctuation, other scripts) passes.
void FilterHexKey(std::int16_t& code);

} // namespace editor
