// Reads a whole field's text as a non-negative 32-bit integer, digits only.
#pragma once

#include <QStringView>
#include <cstdint>
#include <optional>

namespace color {

// ASCII digits with optional blanks (U+0020) before and after; leading zeros are fine.
// Fails on no digits, any other character, or a value above 2147483647.
std::optional<std::int32_t> StrictValue(QStringView text);

} // namespace color
