// Picking through the desktop portal's Screenshot interface: the way a Wayland session (and a
// program running through XWayland) reads another window's pixels. The portal shows its own loupe.
#pragma once

#include "desktop/screen_picker.h"

#include <QDBusConnection>
#include <QTimer>
#include <QVariantMap>

namespace desktop {

class PortalRequest;

class PortalPicker : public ScreenPicker {
    Q_OBJECT
public:
    // `parentWindow` is the portal's parent window handle ("x11:1a00007"), or empty.
    explicit PortalPicker(QString parentWindow, QDBusConnection bus = QDBusConnection::sessionBus(),
                          QObject* parent = nullptr);

    void start() override;

    // How long a pick waits for the portal's answer.
    void setTimeout(int milliseconds) { timeout_.setInterval(milliseconds); }

private:
    void onResponse(uint response, const QVariantMap& results);
    void pick();
    void listen(const QString& path);
    void stopListening();
    void fail(const QString& reason);

    QString parentWindow_;
    QDBusConnection bus_;
    QTimer timeout_;
    PortalRequest* request_ = nullptr;
    bool active_ = false;
    unsigned serial_ = 0;
};

} // namespace desktop
