// The object the desktop portal makes for one call: its Response signal carries the call's
// answer. QtDBus relays a bus signal to the Qt signal of the same name on such a proxy; taking
// the whole message, the relay passes on an answer of any signature, so a wrong one is seen.
#pragma once

#include <QDBusAbstractInterface>
#include <QDBusMessage>

namespace desktop {

class PortalRequest : public QDBusAbstractInterface {
    Q_OBJECT
public:
    PortalRequest(const QString& service, const QString& path, const QDBusConnection& bus,
                  QObject* parent = nullptr);

signals:
    // org.freedesktop.portal.Request.Response(u response, a{sv} results)
    void Response(const QDBusMessage& message);
};

} // namespace desktop
