#include "shell/session_bus_preconnect.h"

#include <QDBusConnection>

namespace shell {

SessionBusPreconnect::SessionBusPreconnect()
    : thread_([] {
          // Qt keeps the default session-bus connection for the whole program; any thread
          // may open it, and a later caller gets the same one.
          QDBusConnection::sessionBus();
      }) {}

SessionBusPreconnect::~SessionBusPreconnect() {
    thread_.join();
}

} // namespace shell
