#include "shell/window_icon.h"

#include <QHash>
#include <QPainter>
#include <algorithm>
#include <array>

namespace shell {
namespace {

constexpr int kSize = 32;
constexpr double kRadius = 8.5;
constexpr QRgb kBack = qRgb(255, 240, 223);

struct Disc {
    double x, y;
    int r, g, b;
};
constexpr std::array<Disc, 3> kDiscs{
    {{12.0, 12.5, 255, 0, 0}, {20.0, 12.5, 0, 128, 0}, {16.0, 19.5, 0, 0, 255}}};

// Channels add up where discs overlap, like light.
QRgb PixelAt(int x, int y) {
    const double cx = x + 0.5, cy = y + 0.5;
    int r = 0, g = 0, b = 0;
    bool inside = false;
    for (const Disc& d : kDiscs) {
        if ((cx - d.x) * (cx - d.x) + (cy - d.y) * (cy - d.y) <= kRadius * kRadius) {
            r += d.r;
            g += d.g;
            b += d.b;
            inside = true;
        }
    }
    return inside ? qRgb(std::min(r, 255), std::min(g, 255), std::min(b, 255)) : kBack;
}

QPainterPath DiscShape(const Disc& d) {
    QPainterPath path;
    path.addEllipse(QPointF(d.x, d.y), kRadius, kRadius);
    return path;
}

} // namespace

QImage WindowIconImage() {
    QImage image(kSize, kSize, QImage::Format_Indexed8);
    QList<QRgb> palette;
    QHash<QRgb, int> index;
    for (int y = 0; y < kSize; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < kSize; ++x) {
            const QRgb c = PixelAt(x, y);
            auto it = index.find(c);
            if (it == index.end()) {
                it = index.insert(c, int(palette.size()));
                palette.append(c);
            }
            line[x] = static_cast<uchar>(*it);
        }
    }
    palette.resize(256, qRgb(0, 0, 0)); // a full 256-color palette
    image.setColorTable(palette);
    return image;
}

std::vector<IconArea> IconAreas() {
    QPainterPath back;
    back.addRect(0, 0, kSize, kSize);
    std::vector<IconArea> areas{{back, QColor(kBack)}};
    // Every non-empty set of discs, fewest discs first, as the bits of 1 to 7.
    std::array<int, 7> sets{1, 2, 4, 3, 5, 6, 7};
    for (const int set : sets) {
        QPainterPath shape;
        int r = 0, g = 0, b = 0;
        for (std::size_t i = 0; i < kDiscs.size(); ++i) {
            if ((set & (1 << i)) == 0) {
                continue;
            }
            const Disc& d = kDiscs[i];
            shape = shape.isEmpty() ? DiscShape(d) : shape.intersected(DiscShape(d));
            r += d.r;
            g += d.g;
            b += d.b;
        }
        areas.push_back({shape, QColor(std::min(r, 255), std::min(g, 255), std::min(b, 255))});
    }
    return areas;
}

QImage IconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.scale(double(size) / kSize, double(size) / kSize);
    for (const IconArea& area : IconAreas()) {
        painter.fillPath(area.shape, area.color);
    }
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace shell
