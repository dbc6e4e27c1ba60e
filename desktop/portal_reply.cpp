#include "desktop/portal_reply.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace desktop {

QString PortalRequestPath(const QString& uniqueName, const QString& token) {
    QString sender = uniqueName;
    if (sender.startsWith(u':')) {
        sender.remove(0, 1);
    }
    sender.replace(u'.', u'_');
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

std::optional<int> ChannelFromUnit(double v) {
    if (std::isnan(v)) {
        return std::nullopt;
    }
    // Clamped before scaling, so the rounding never sees a value out of int's range.
    return qRound(std::clamp(v, 0.0, 1.0) * 255.0);
}

std::optional<color::Rgb> RgbFromUnit(double r, double g, double b) {
    const auto red = ChannelFromUnit(r);
    const auto green = ChannelFromUnit(g);
    const auto blue = ChannelFromUnit(b);
    if (!red || !green || !blue) {
        return std::nullopt;
    }
    return color::Rgb{*red, *green, *blue};
}

} // namespace desktop
