// The loupe's picture: the device pixels around the pointer enlarged, the one under the pointer
// marked, and its #RRGGBB below.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

class QPainter;

namespace desktop {

inline constexpr int kLoupeCells = 11; // device pixels across, the pointer's in the middle
inline constexpr int kLoupeZoom = 8;   // logical pixels per device pixel shown
inline constexpr int kLoupeBorder = 1;
inline constexpr int kLoupeCaptionHeight = 18;

// The loupe's size in logical pixels.
QSize LoupeSize();

// The kLoupeCells x kLoupeCells device pixels centred on `pointer`, cut from `source`, whose
// top-left pixel lies at `sourceOrigin`. Pixels that `source` does not hold are black.
QImage LoupeSample(const QImage& source, QPoint sourceOrigin, QPoint pointer);

// Paints the loupe for `sample` into a LoupeSize() area at (0, 0).
void PaintLoupe(QPainter& painter, const QImage& sample);

// The same, as an image at the given device pixel ratio.
QImage LoupePicture(const QImage& sample, qreal devicePixelRatio);

} // namespace desktop
