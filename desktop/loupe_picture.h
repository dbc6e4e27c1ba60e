// The loupe's picture: the device pixels around the pointer enlarged on a thin grid, the pixel
// or square to be picked outlined, pixels off the screen hatched, and below them the color to be
// picked as #RRGGBB and the keys of a pick.
#pragma once

#include "color/rgb.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

class QPainter;

namespace desktop {

inline constexpr int kLoupeCells = 15; // device pixels across, the pointer's in the middle
inline constexpr int kLoupeZoom = 10;  // logical pixels per device pixel shown
inline constexpr int kLoupeBorder = 1;
inline constexpr int kLoupeLineHeight = 16; // each of the lines below the picture
inline constexpr int kLoupeTextPadding = 4;
inline constexpr int kLoupeFontPx = 12;

// The keys of a pick, named under the color.
QString LoupeHint();
QFont LoupeFont();
// The hint wrapped between its keys to the picture's width.
QStringList LoupeHintLines();

// The loupe's size in logical pixels: the picture's width, and below the picture the color's
// line and the hint's lines.
QSize LoupeSize();

// The kLoupeCells x kLoupeCells device pixels centred on `pointer`, cut from `source`, whose
// top-left pixel lies at `sourceOrigin`. Pixels that `source` does not hold are transparent.
QImage LoupeSample(const QImage& source, QPoint sourceOrigin, QPoint pointer);

// The rounded mean of the opaque pixels of `image` inside `area`; nothing when there are none.
std::optional<color::Rgb> AverageColor(const QImage& image, QRect area);

// The square of `size` x `size` cells in the middle of a sample.
QRect CentreSquare(int size);

// The line under the picture that names the color a pick takes: #RRGGBB.
QString LoupeColorText(const QImage& sample, int averageSize);

// Paints the loupe for `sample`, picking the mean of its centre square of `averageSize`, into a
// LoupeSize() area at (0, 0).
void PaintLoupe(QPainter& painter, const QImage& sample, int averageSize);

// The same, as an image at the given device pixel ratio.
QImage LoupePicture(const QImage& sample, int averageSize, qreal devicePixelRatio);

} // namespace desktop
