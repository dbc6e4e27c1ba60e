// Picking through the desktop portal's Screenshot interface: the way a Wayland session (and a
// program running through XWayland) reads another window's pixels. The portal shows its own
// loupe, and the pick lasts as long as the portal's picker does: it ends with the portal's
// answer, when the portal leaves the bus, or when the program gives it up.
#pragma once

#include "desktop/screen_picker.h"

#include <QDBusConnection>
#include <QDBusMessage>

class QDBusServiceWatcher;

namespace desktop {

class PortalRequest;

class PortalPicker : public ScreenPicker {
    Q_OBJECT
public:
    // `parentWindow` is the portal's parent window handle ("x11:1a00007"), or empty.
    explicit PortalPicker(QString parentWindow, QDBusConnection bus = QDBusConnection::sessionBus(),
                          QObject* parent = nullptr);
    ~PortalPicker() override;

    // A portal whose answer "ended" with no color is taken for a failure to read the screen at
    // its scale rather than for the user's Esc (a wlroots desktop's portal at a whole scale of 2
    // or more, which answers so to every pick).
    void setEndedMeansFailedAtScale(bool failed) { endedMeansFailedAtScale_ = failed; }

    void start() override;
    // Closes the portal's request, so the desktop's picker goes away too.
    void abandon() override;

private:
    void onVersion(const QDBusMessage& reply);
    void pick();
    void onPickCall(const QDBusMessage& reply);
    void onResponse(const QDBusMessage& message);
    void listen(const QString& path);
    void stopListening();
    void closeRequest(const QString& path);
    void fail(const QString& reason);

    QString parentWindow_;
    QDBusConnection bus_;
    QDBusServiceWatcher* watcher_;
    PortalRequest* request_ = nullptr;
    QString closed_; // the request last closed
    bool active_ = false;
    bool endedMeansFailedAtScale_ = false;
    unsigned serial_ = 0;
};

} // namespace desktop
