// The preview menu's "Recent colors": an item for each color of this run with its swatch and
// what brought it in, and the two items that copy them all; disabled, and saying why, while
// there are none.
#pragma once

#include "app/recent_colors.h"

#include <functional>

class QMenu;

namespace app {

// The texts all the recent colors are copied as.
enum class RecentColorsText { CssCustomProperties, GimpPalette };

struct RecentColorsMenuContext {
    const RecentColors& colors;
    qreal devicePixelRatio; // of the screen the menu shows on
    std::function<void(const RecentColor&)> apply;
    std::function<void(RecentColorsText)> copyAll;
};

void AddRecentColorsMenu(QMenu& menu, const RecentColorsMenuContext& context);

} // namespace app
