#include "desktop/portal_request.h"

namespace desktop {

PortalRequest::PortalRequest(const QString& service, const QString& path,
                             const QDBusConnection& bus, QObject* parent)
    : QDBusAbstractInterface(service, path, "org.freedesktop.portal.Request", bus, parent) {}

} // namespace desktop
