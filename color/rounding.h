// Rounds a double to the nearest integer of a fixed width, ties to even.
#pragma once

#include <cstdint>
#include <optional>

namespace color {

// Fail on NaN, infinities and results outside the target type's range.
std::optional<std::int32_t> Round32(double x);
std::optional<std::int16_t> Round16(double x);

} // namespace color
