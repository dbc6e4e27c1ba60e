#include "app/session_bus_preparation.h"

#include <QDBusConnection>
#include <system_error>

namespace app {

SessionBusPreparation::SessionBusPreparation() {
    try {
        // Thread-safe; whoever asks next gets this connection, or waits for it.
        thread_ = std::thread([] { QDBusConnection::sessionBus(); });
    } catch (const std::system_error&) {
        // No thread to be had: the bridge connects on the main thread, as without this.
    }
}

SessionBusPreparation::~SessionBusPreparation() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

} // namespace app
