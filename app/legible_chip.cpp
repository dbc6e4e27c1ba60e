#include "app/legible_chip.h"

#include "color/contrast.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace app {
namespace {

// Black and white text give 21:1 on the white and black chips, far above 7:1 even where
// anti-aliasing lightens a stroke.
const QColor kLightChip(255, 255, 255);
const QColor kDarkChip(0, 0, 0);
constexpr int kBorderPx = 1;
constexpr int kPadX = 5;
constexpr int kPadY = 2;
constexpr qreal kCornerRadius = 3.0;
constexpr int kTextFlags = Qt::AlignCenter | Qt::TextWordWrap;

color::Rgb ToRgb(QColor c) {
    return color::Rgb{c.red(), c.green(), c.blue()};
}

QRect TextArea(const QRect& box) {
    return box.adjusted(kBorderPx + kPadX, kBorderPx + kPadY, -kBorderPx - kPadX,
                        -kBorderPx - kPadY);
}

} // namespace

ChipColors LegibleChipColors(QColor surface) {
    // The chip of the tone further from the surface would vanish into the border; the chip of
    // the surface's own tone sits on it as a box with a strong outline.
    const color::Rgb under = ToRgb(surface);
    const bool dark = color::ContrastRatio(under, ToRgb(kLightChip)) >
                      color::ContrastRatio(under, ToRgb(kDarkChip));
    return dark ? ChipColors{kDarkChip, kLightChip} : ChipColors{kLightChip, kDarkChip};
}

QSize LegibleChipSize(const QFontMetrics& metrics, const QString& text, int maxWidth) {
    const int extraWidth = 2 * (kBorderPx + kPadX);
    const int extraHeight = 2 * (kBorderPx + kPadY);
    const int room = std::max(1, maxWidth - extraWidth);
    const QRect lines = metrics.boundingRect(QRect(0, 0, room, 0), kTextFlags, text);
    return {std::min(lines.width(), room) + extraWidth, lines.height() + extraHeight};
}

void DrawLegibleChip(QPainter& painter, const QRect& box, const QString& text, QColor surface) {
    const ChipColors colors = LegibleChipColors(surface);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The border's line runs along the middle of the box's outermost pixels.
    const QRectF outline =
        QRectF(box).adjusted(kBorderPx / 2.0, kBorderPx / 2.0, -kBorderPx / 2.0, -kBorderPx / 2.0);
    painter.setPen(QPen(colors.text, kBorderPx));
    painter.setBrush(colors.fill);
    painter.drawRoundedRect(outline, kCornerRadius, kCornerRadius);
    painter.drawText(TextArea(box), kTextFlags, text);
    painter.restore();
}

} // namespace app
