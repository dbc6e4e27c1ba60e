#include "form/window_icon.h"

#include <QHash>
#include <algorithm>
#include <array>

namespace form {
namespace {

constexpr int kSize = 32;
constexpr double kRadius = 8.5;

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
    return inside ? qRgb(std::min(r, 255), std::min(g, 255), std::min(b, 255))
                  : qRgb(255, 240, 223);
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

} // namespace form
