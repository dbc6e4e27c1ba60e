#include "desktop/loupe_placement.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

// One axis: after the pointer if that fits, else before it if that fits, else the roomier side;
// then kept inside [low, high).
int Place(int pointer, int length, int low, int high, int gap) {
    const int after = pointer + gap + 1;
    const int before = pointer - gap - length;
    int start = after;
    if (after + length > high) {
        start = before >= low || (pointer - low) > (high - pointer) ? before : after;
    }
    return std::clamp(start, low, std::max(low, high - length));
}

} // namespace

QPoint LoupePlacement(QPoint pointer, QSize size, QRect screen, int gap) {
    return {Place(pointer.x(), size.width(), screen.left(), screen.left() + screen.width(), gap),
            Place(pointer.y(), size.height(), screen.top(), screen.top() + screen.height(), gap)};
}

QPoint LogicalFromDevice(QPoint device, QPoint origin, qreal devicePixelRatio) {
    const QPointF offset = QPointF(device - origin) / devicePixelRatio;
    return origin + QPoint(static_cast<int>(std::floor(offset.x())),
                           static_cast<int>(std::floor(offset.y())));
}

} // namespace desktop
