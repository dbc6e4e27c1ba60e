// Where the loupe stands beside the pointer, in device pixels: beside it, never over it, and on
// the pointer's screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace desktop {

// The loupe's top-left corner for a loupe of `size` kept `gap` away from the pointer on
// `screen`: below and to the right, flipped to the other side along an axis where that side has
// no room. It covers the pointer only on a screen too small to hold it beside the pointer at all.
QPoint LoupePlacement(QPoint pointer, QSize size, QRect screen, int gap);

// A device position turned into Qt's logical coordinates on a screen whose logical geometry
// starts at `origin` (Qt keeps a screen's origin and scales the rest).
QPoint LogicalFromDevice(QPoint device, QPoint origin, qreal devicePixelRatio);

} // namespace desktop
