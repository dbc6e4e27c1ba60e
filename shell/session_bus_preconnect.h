// Connects to the D-Bus session bus on a helper thread while the main thread builds the
// window. Qt's accessibility support connects to it on the window's first accessibility
// update and blocks until the bus answers; the connection made here is the one it then finds.
#pragma once

#include <thread>

namespace shell {

class SessionBusPreconnect {
public:
    // Starts the helper; needs the QApplication.
    SessionBusPreconnect();
    // Waits for the helper: the connection outlives it, the thread must not outlive the
    // application.
    ~SessionBusPreconnect();
    SessionBusPreconnect(const SessionBusPreconnect&) = delete;
    SessionBusPreconnect& operator=(const SessionBusPreconnect&) = delete;

private:
    std::thread thread_;
};

} // namespace shell
