#include "form/window_icon.h"

#include <QHash>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>

namespace form {
namespace {

constexpr int kSize = 32;
constexpr double kRadius = 9.5;
// A dark rim around the discs, so that the picture stands out on a light panel as well.
constexpr double kRim = 1.0;
constexpr QRgb kRimColor = qRgb(40, 40, 40);

struct Disc {
    double x, y;
    int r, g, b;
};
// Red top left, green top right, blue below, around the middle of the picture.
constexpr std::array<Disc, 3> kDiscs{
    {{11.75, 12.35, 255, 0, 0}, {20.25, 12.35, 0, 255, 0}, {16.0, 19.7, 0, 0, 255}}};

bool OnEdge(const Disc& d, QPointF p) {
    return std::abs(std::hypot(p.x() - d.x, p.y() - d.y) - kRadius) < 1e-6;
}

bool Inside(const Disc& d, QPointF p) {
    return std::hypot(p.x() - d.x, p.y() - d.y) <= kRadius + 1e-6;
}

// Counter-clockwise on the screen from three o'clock, in degrees, as QPainterPath::arcTo counts.
double AngleOn(const Disc& d, QPointF p) {
    return qRadiansToDegrees(std::atan2(d.y - p.y(), p.x() - d.x));
}

QPointF PointOn(const Disc& d, double degrees) {
    const double a = qDegreesToRadians(degrees);
    return {d.x + kRadius * std::cos(a), d.y - kRadius * std::sin(a)};
}

// The two points where the edges of two discs of the same radius cross.
std::array<QPointF, 2> Crossings(const Disc& a, const Disc& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double d = std::hypot(dx, dy);
    const double h = std::sqrt(kRadius * kRadius - d * d / 4);
    const QPointF mid((a.x + b.x) / 2, (a.y + b.y) / 2);
    const QPointF across(-dy / d * h, dx / d * h);
    return {mid + across, mid - across};
}

// Where all the given discs overlap, bounded by true arcs of their edges, so that it stays
// round at every size: corners where two edges cross inside the others, taken around the
// middle, joined by the arc that runs inside all the other discs.
QPainterPath Overlap(const std::vector<Disc>& discs) {
    QPainterPath path;
    if (discs.size() == 1) {
        path.addEllipse(QPointF(discs[0].x, discs[0].y), kRadius, kRadius);
        return path;
    }
    const auto insideAll = [&](QPointF p) {
        return std::all_of(discs.begin(), discs.end(), [&](const Disc& d) { return Inside(d, p); });
    };
    std::vector<QPointF> corners;
    for (std::size_t i = 0; i < discs.size(); ++i) {
        for (std::size_t j = i + 1; j < discs.size(); ++j) {
            for (const QPointF& p : Crossings(discs[i], discs[j])) {
                if (insideAll(p)) {
                    corners.push_back(p);
                }
            }
        }
    }
    QPointF middle;
    for (const QPointF& p : corners) {
        middle += p / double(corners.size());
    }
    const auto around = [&](QPointF p) {
        return std::atan2(middle.y() - p.y(), p.x() - middle.x());
    };
    std::sort(corners.begin(), corners.end(),
              [&](QPointF a, QPointF b) { return around(a) < around(b); });
    path.moveTo(corners[0]);
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const QPointF from = corners[k], to = corners[(k + 1) % corners.size()];
        for (const Disc& d : discs) {
            if (!OnEdge(d, from) || !OnEdge(d, to)) {
                continue;
            }
            const double start = AngleOn(d, from);
            const double sweep = std::fmod(AngleOn(d, to) - start + 720.0, 360.0);
            if (insideAll(PointOn(d, start + sweep / 2))) {
                path.arcTo(QRectF(d.x - kRadius, d.y - kRadius, 2 * kRadius, 2 * kRadius), start,
                           sweep);
                break;
            }
        }
    }
    path.closeSubpath();
    return path;
}

} // namespace

QImage WindowIconImage() {
    // The picture at its own size, each of its colors (fewer than 256) given an index.
    const QImage drawn = IconImage(kSize);
    QImage image(kSize, kSize, QImage::Format_Indexed8);
    QList<QRgb> palette;
    QHash<QRgb, int> index;
    for (int y = 0; y < kSize; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        uchar* line = image.scanLine(y);
        for (int x = 0; x < kSize; ++x) {
            auto it = index.find(from[x]);
            if (it == index.end()) {
                if (palette.size() == 256) {
                    return drawn.convertToFormat(QImage::Format_Indexed8);
                }
                it = index.insert(from[x], int(palette.size()));
                palette.append(from[x]);
            }
            line[x] = static_cast<uchar>(*it);
        }
    }
    palette.resize(256, qRgba(0, 0, 0, 0)); // a full 256-color palette
    image.setColorTable(palette);
    return image;
}

std::vector<IconArea> IconAreas() {
    // The rim first: each disc a little larger, under the discs themselves.
    QPainterPath rim;
    rim.setFillRule(Qt::WindingFill);
    for (const Disc& d : kDiscs) {
        rim.addEllipse(QPointF(d.x, d.y), kRadius + kRim, kRadius + kRim);
    }
    std::vector<IconArea> areas{{rim, QColor(kRimColor)}};
    // Every non-empty set of discs, fewest discs first, as the bits of 1 to 7.
    std::array<int, 7> sets{1, 2, 4, 3, 5, 6, 7};
    for (const int set : sets) {
        std::vector<Disc> discs;
        int r = 0, g = 0, b = 0;
        for (std::size_t i = 0; i < kDiscs.size(); ++i) {
            if ((set & (1 << i)) == 0) {
                continue;
            }
            const Disc& d = kDiscs[i];
            discs.push_back(d);
            r += d.r;
            g += d.g;
            b += d.b;
        }
        const QPainterPath shape = Overlap(discs);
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

} // namespace form
