#include "desktop/loupe_picture.h"

#include "color/notation_format.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>

namespace desktop {

namespace {

constexpr int kCentre = kLoupeCells / 2;
constexpr int kGrid = kLoupeCells * kLoupeZoom;
const QColor kBackground(32, 32, 32);
const QColor kGridLine(128, 128, 128, 96);
const QColor kHatchGround(48, 48, 48);
const QColor kHatchLine(150, 150, 150);

QRect CellRect(QRect grid, QRect cells) {
    return {grid.left() + cells.left() * kLoupeZoom, grid.top() + cells.top() * kLoupeZoom,
            cells.width() * kLoupeZoom, cells.height() * kLoupeZoom};
}

// A frame one logical pixel wide just inside `r`.
void FillFrame(QPainter& painter, QRect r, const QColor& color) {
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), color);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), color);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), color);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), color);
}

} // namespace

QString LoupeHint() {
    return QStringLiteral("Arrows move · 1/3/5 average · Enter picks · Esc cancels");
}

QFont LoupeFont() {
    QFont font = QGuiApplication::font();
    font.setPixelSize(kLoupeFontPx);
    return font;
}

QStringList LoupeHintLines() {
    // As many of the keys on a line as fit the picture's width, broken only between keys:
    // measured once, as LoupeSize counts the lines once, not on each paint of the loupe.
    static const QStringList lines = [] {
        const QString separator = QStringLiteral(" · ");
        const QFontMetrics metrics(LoupeFont());
        const int room = kGrid + 2 * kLoupeBorder - 2 * kLoupeTextPadding;
        QStringList wrapped;
        for (const QString& key : LoupeHint().split(separator)) {
            if (!wrapped.isEmpty() &&
                metrics.horizontalAdvance(wrapped.last() + separator + key) <= room) {
                wrapped.last() += separator + key;
            } else {
                wrapped << key;
            }
        }
        return wrapped;
    }();
    return lines;
}

QSize LoupeSize() {
    // The picture's width, so that no strip is left beside it; the hint wraps instead.
    const qsizetype hintLines = LoupeHintLines().size();
    return {kGrid + 2 * kLoupeBorder, kGrid + 2 * kLoupeBorder +
                                          static_cast<int>(1 + hintLines) * kLoupeLineHeight +
                                          kLoupeTextPadding};
}

QImage LoupeSample(const QImage& source, QPoint sourceOrigin, QPoint pointer) {
    QImage sample(kLoupeCells, kLoupeCells, QImage::Format_ARGB32);
    sample.fill(Qt::transparent);
    const QPoint first = pointer - QPoint(kCentre, kCentre) - sourceOrigin;
    for (int y = 0; y < kLoupeCells; ++y) {
        for (int x = 0; x < kLoupeCells; ++x) {
            const QPoint at = first + QPoint(x, y);
            if (source.valid(at)) {
                sample.setPixel(x, y, source.pixel(at) | 0xFF000000U);
            }
        }
    }
    return sample;
}

std::optional<color::Rgb> AverageColor(const QImage& image, QRect area) {
    area = area.intersected(image.rect());
    long long sum[3] = {};
    long long count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) == 255) {
                sum[0] += qRed(p);
                sum[1] += qGreen(p);
                sum[2] += qBlue(p);
                ++count;
            }
        }
    }
    if (count == 0) {
        return std::nullopt;
    }
    const auto mean = [count](long long s) {
        return static_cast<int>((s + count / 2) / count);
    };
    return color::Rgb{mean(sum[0]), mean(sum[1]), mean(sum[2])};
}

QRect CentreSquare(int size) {
    const int half = std::clamp(size, 1, kLoupeCells) / 2;
    return {kCentre - half, kCentre - half, 2 * half + 1, 2 * half + 1};
}

QString LoupeColorText(const QImage& sample, int averageSize) {
    const std::optional<color::Rgb> shown = AverageColor(sample, CentreSquare(averageSize));
    return shown ? color::FormatHashHex(*shown) : QString();
}

void PaintLoupe(QPainter& painter, const QImage& sample, int averageSize) {
    const QRect outer(QPoint(0, 0), LoupeSize());
    painter.fillRect(outer, kBackground);
    const QRect grid(kLoupeBorder, kLoupeBorder, kGrid, kGrid);
    // Whole cells, no smoothing: each device pixel stays one flat square.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (int y = 0; y < kLoupeCells; ++y) {
        for (int x = 0; x < kLoupeCells; ++x) {
            const QRect cell = CellRect(grid, QRect(x, y, 1, 1));
            const QRgb p = sample.valid(x, y) ? sample.pixel(x, y) : 0;
            if (qAlpha(p) == 255) {
                painter.fillRect(cell, QColor(p));
            } else {
                // Off the screen: no pixel there, so no color either.
                painter.fillRect(cell, kHatchGround);
                painter.fillRect(cell, QBrush(kHatchLine, Qt::BDiagPattern));
            }
        }
    }
    // One device pixel wide, on each cell's left and top edge.
    painter.setPen(QPen(kGridLine, 0));
    for (int i = 1; i < kLoupeCells; ++i) {
        const int at = i * kLoupeZoom;
        painter.drawLine(grid.left() + at, grid.top(), grid.left() + at, grid.bottom());
        painter.drawLine(grid.left(), grid.top() + at, grid.right(), grid.top() + at);
    }

    // The picked square: a dark and a light ring in its neighbours' edges, visible on any
    // color; then the pointer's own cell again whole, free of the grid.
    const QRect picked = CellRect(grid, CentreSquare(averageSize));
    FillFrame(painter, picked.adjusted(-2, -2, 2, 2), Qt::black);
    FillFrame(painter, picked.adjusted(-1, -1, 1, 1), Qt::white);
    const QRect centre = CellRect(grid, QRect(kCentre, kCentre, 1, 1));
    painter.fillRect(centre, sample.pixelColor(kCentre, kCentre));

    painter.setFont(LoupeFont());
    painter.setPen(Qt::white);
    QRect line(kLoupeTextPadding, grid.bottom() + 1 + kLoupeBorder,
               outer.width() - 2 * kLoupeTextPadding, kLoupeLineHeight);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, LoupeColorText(sample, averageSize));
    for (const QString& hint : LoupeHintLines()) {
        line.translate(0, kLoupeLineHeight);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, hint);
    }
}

QImage LoupePicture(const QImage& sample, int averageSize, qreal devicePixelRatio) {
    const QSize size = LoupeSize() * devicePixelRatio;
    QImage picture(size, QImage::Format_RGB32);
    picture.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&picture);
    PaintLoupe(painter, sample, averageSize);
    return picture;
}

} // namespace desktop
