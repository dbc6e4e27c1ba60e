#include "desktop/loupe_picture.h"

#include "color/notation_format.h"

#include <QPainter>
#include <QRect>

namespace desktop {

namespace {

constexpr int kCentre = kLoupeCells / 2;
constexpr int kGrid = kLoupeCells * kLoupeZoom;

} // namespace

QSize LoupeSize() {
    return {kGrid + 2 * kLoupeBorder, kGrid + 2 * kLoupeBorder + kLoupeCaptionHeight};
}

QImage LoupeSample(const QImage& source, QPoint sourceOrigin, QPoint pointer) {
    QImage sample(kLoupeCells, kLoupeCells, QImage::Format_RGB32);
    sample.fill(Qt::black);
    const QPoint first = pointer - QPoint(kCentre, kCentre) - sourceOrigin;
    for (int y = 0; y < kLoupeCells; ++y) {
        for (int x = 0; x < kLoupeCells; ++x) {
            const QPoint at = first + QPoint(x, y);
            if (source.valid(at)) {
                sample.setPixel(x, y, source.pixel(at));
            }
        }
    }
    return sample;
}

void PaintLoupe(QPainter& painter, const QImage& sample) {
    const QRect outer(QPoint(0, 0), LoupeSize());
    painter.fillRect(outer, QColor(32, 32, 32));
    const QRect grid(kLoupeBorder, kLoupeBorder, kGrid, kGrid);
    // Whole cells, no smoothing: each device pixel stays one flat square.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(grid, sample);

    // The pointer's cell: a dark and a light ring in its neighbours' edges, visible on any
    // color, then the cell itself again whole.
    const QRect cell(grid.left() + kCentre * kLoupeZoom, grid.top() + kCentre * kLoupeZoom,
                     kLoupeZoom, kLoupeZoom);
    const QColor under = sample.pixelColor(kCentre, kCentre);
    painter.fillRect(cell.adjusted(-2, -2, 2, 2), Qt::black);
    painter.fillRect(cell.adjusted(-1, -1, 1, 1), Qt::white);
    painter.fillRect(cell, under);

    const QRect caption(0, grid.bottom() + 1 + kLoupeBorder, outer.width(), kLoupeCaptionHeight);
    painter.setPen(Qt::white);
    painter.drawText(caption, Qt::AlignCenter,
                     color::FormatHashHex({under.red(), under.green(), under.blue()}));
}

QImage LoupePicture(const QImage& sample, qreal devicePixelRatio) {
    const QSize size = LoupeSize() * devicePixelRatio;
    QImage picture(size, QImage::Format_RGB32);
    picture.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&picture);
    PaintLoupe(painter, sample);
    return picture;
}

} // namespace desktop
