// What the program keeps about the color not being edited: the saved channel values of both
// colors, the color each preview was left showing, and whether the background has ever been
// edited.
#pragma once

#include "color/rgb.h"

#include <array>
#include <cstdint>

namespace editor {

// Red, green, blue.
using SavedTriple = std::array<std::int16_t, 3>;

// The background starts out white, as the preview shows it before it is ever edited.
inline constexpr SavedTriple kFirstBackground{255, 255, 255};

struct TargetState {
    SavedTriple savedFG{0, 0, 0};
    SavedTriple savedBG{0, 0, 0};
    // -1 while the background has never been the color edited; start-up sets it.
    std::int16_t firstBG = 0;
    // What each color's preview shows while the other is edited: the sliders as they stood
    // when it was left. Its saved triple holds the fields' texts, which can say otherwise (a
    // 300 the slider refused, an emptied field).
    color::Rgb shownFG{0, 0, 0};
    color::Rgb shownBG{kFirstBackground[0], kFirstBackground[1], kFirstBackground[2]};
};

} // namespace editor
