#include "desktop/portal_reply.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

// Half a channel step: a value this far outside 0..1 still rounds to 0 or 255.
constexpr double kRoundingSlack = 0.5 / 255.0;

} // namespace

QString PortalRequestPath(const QString& uniqueName, const QString& token) {
    QString sender = uniqueName;
    if (sender.startsWith(u':')) {
        sender.remove(0, 1);
    }
    sender.replace(u'.', u'_');
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

std::optional<int> ChannelFromUnit(double v) {
    if (!std::isfinite(v) || v < -kRoundingSlack || v > 1.0 + kRoundingSlack) {
        return std::nullopt;
    }
    // Clamped before scaling, so the rounding stays within 0..255.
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

PortalErrorKind PortalErrorKindOf(const QString& errorName) {
    const QString dbus = QStringLiteral("org.freedesktop.DBus.Error.");
    if (!errorName.startsWith(dbus)) {
        return PortalErrorKind::Refused;
    }
    const QStringView name = QStringView(errorName).sliced(dbus.size());
    if (name == u"ServiceUnknown" || name == u"NameHasNoOwner" || name == u"NoServer" ||
        name == u"Disconnected" || name.startsWith(u"Spawn.")) {
        return PortalErrorKind::NotRunning;
    }
    // What a portal without the Screenshot interface answers: GLib's property code says
    // InvalidArgs "No such interface", others name the unknown interface or method.
    if (name == u"InvalidArgs" || name == u"UnknownInterface" || name == u"UnknownProperty" ||
        name == u"UnknownMethod" || name == u"UnknownObject") {
        return PortalErrorKind::NoPicker;
    }
    if (name == u"NoReply" || name == u"Timeout" || name == u"TimedOut") {
        return PortalErrorKind::NoAnswer;
    }
    return PortalErrorKind::Refused;
}

} // namespace desktop
