#include "app/legible_chip.h"

#include "color/contrast.h"

#include <QFontMetrics>
#include <QPainter>

namespace app {
namespace {

// Black and white text give 21:1 on the white and black chips, far above 7:1 even where
// anti-aliasing lightens a stroke.
const QColor kLightChip(255, 255, 255);
const QColor kDarkChip(0, 0, 0);
constexpr int kBorderPx = 1;
constexpr int kPadX = 3;
constexpr int kPadY = 0;
constexpr qreal kCornerRadius = 3.0;

color::Rgb ToRgb(QColor c) {
    return color::Rgb{c.red(), c.green(), c.blue()};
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

int LegibleChipExtraHeight() {
    return 2 * (kBorderPx + kPadY);
}

int LegibleChipExtraWidth() {
    return 2 * (kBorderPx + kPadX);
}

QRect LegibleChipBox(const QFontMetrics& metrics, const QString& text, QPoint center) {
    const QSize size(metrics.horizontalAdvance(text) + LegibleChipExtraWidth(),
                     metrics.height() + LegibleChipExtraHeight());
    QRect box(QPoint(), size);
    box.moveCenter(center);
    return box;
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
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text);
    painter.restore();
}

} // namespace app
