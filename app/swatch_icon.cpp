#include "app/swatch_icon.h"

#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace app {

QIcon SwatchIcon(color::Rgb color, int side, qreal devicePixelRatio) {
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const int pixels = std::max(1, static_cast<int>(std::lround(side * ratio)));
    QPixmap swatch(pixels, pixels);
    swatch.fill(QColor(128, 128, 128));
    {
        // The frame is one device pixel whatever the scale; the color fills the rest.
        QPainter painter(&swatch);
        painter.fillRect(QRect(1, 1, pixels - 2, pixels - 2), QColor(color.r, color.g, color.b));
    }
    swatch.setDevicePixelRatio(ratio);
    QIcon icon;
    icon.addPixmap(swatch);
    return icon;
}

} // namespace app
