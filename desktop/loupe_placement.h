// Where the loupe stands beside the pointer, in device pixels: beside it, never over the pixels
// it shows, and on the pointer's screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace desktop {

inline constexpr int kLoupeGap = 16; // logical pixels between the pointer and the loupe

// The loupe's top-left corner for a loupe of `size` on `screen`, clear of every pixel within
// `reach` of the pointer: `gap` below and to the right of it, flipped to the other side along an
// axis where that side has no room, nearer where neither has. Nothing on a screen too small to
// hold it clear of those pixels at all.
std::optional<QPoint> LoupePlacement(QPoint pointer, QSize size, QRect screen, int gap, int reach);

// A device position turned into Qt's logical coordinates on a screen whose logical geometry
// starts at `origin` (Qt keeps a screen's origin and scales the rest).
QPoint LogicalFromDevice(QPoint device, QPoint origin, qreal devicePixelRatio);

} // namespace desktop
