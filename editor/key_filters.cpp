#include "editor/key_filters.h"

#include <QChar>

namespace editor {

void FilterDecimalKey(std::int16_t& code) {
    const bool digit = code >= 48 && code <= 57;
    if (!digit && code != kBackspaceCode) {
        code = 0;
    }
}

void FilterHexKey(std::int16_t& code) {
    // Codes above 0x7FFF arrive negative; the character is their unsigned 16-bit value.
    const auto unit = static_cast<char16_t>(static_cast<std::uint16_t>(code));
    code = static_cast<std::int16_t>(QChar(unit).toUpper().unicode());
    if (code > 70 && code <= 90) {
        code = 0;
    }
}

} // namespace editor
