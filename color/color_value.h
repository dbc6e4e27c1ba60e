// The 24-bit color number used for every control color: red in the low byte, then green,
// then blue.
#pragma once

#include <cassert>
#include <cstdint>

namespace color {

inline constexpr int kChannelMax = 255;
// White, the largest color number.
inline constexpr std::int32_t kColorValueMax = 0xFFFFFF;

// r + 256 * g + 65536 * b for channels from 0 to 255.
constexpr std::int32_t ColorValue(int r, int g, int b) {
    assert(r >= 0 && r <= kChannelMax && g >= 0 && g <= kChannelMax && b >= 0 && b <= kChannelMax);
    return r + 256 * g + 65536 * b;
}

constexpr int RedOf(std::int32_t value) {
    return value & 0xFF;
}
constexpr int GreenOf(std::int32_t value) {
    return (value >> 8) & 0xFF;
}
constexpr int BlueOf(std::int32_t value) {
    return (value >> 16) & 0xFF;
}

} // namespace color
