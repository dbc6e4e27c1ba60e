#include "desktop/loupe_placement.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

struct Span {
    int start;
    bool clear; // of the pixels within reach of the pointer
};

// One axis, in [low, high): after the pointer at `gap`, else before it, else the same at the
// least distance that keeps clear; failing all, kept on the screen on the roomier side.
Span Place(int pointer, int length, int low, int high, int gap, int reach) {
    for (const int distance : {gap, reach}) {
        const int after = pointer + distance + 1;
        if (after + length <= high) {
            return {after, true};
        }
        const int before = pointer - distance - length;
        if (before >= low) {
            return {before, true};
        }
    }
    const int start = (pointer - low) > (high - pointer) ? low : high - length;
    return {std::clamp(start, low, std::max(low, high - length)), false};
}

} // namespace

std::optional<QPoint> LoupePlacement(QPoint pointer, QSize size, QRect screen, int gap, int reach) {
    if (size.width() > screen.width() || size.height() > screen.height()) {
        return std::nullopt;
    }
    const Span x =
        Place(pointer.x(), size.width(), screen.left(), screen.left() + screen.width(), gap, reach);
    const Span y =
        Place(pointer.y(), size.height(), screen.top(), screen.top() + screen.height(), gap, reach);
    // Clear along one axis is clear: the loupe then lies wholly beside or wholly above or below.
    if (!x.clear && !y.clear) {
        return std::nullopt;
    }
    return QPoint(x.start, y.start);
}

QPoint LogicalFromDevice(QPoint device, QPoint origin, qreal devicePixelRatio) {
    const QPointF offset = QPointF(device - origin) / devicePixelRatio;
    return origin + QPoint(static_cast<int>(std::floor(offset.x())),
                           static_cast<int>(std::floor(offset.y())));
}

} // namespace desktop
