// The D-Bus session bus's share of start-up, the same for the program and its start-up
// benchmark. The first accessibility update of the window would connect to the bus and wait
// for it on the main thread; a helper thread connects instead while the main thread loads the
// fonts and builds the window, and the accessibility bridge then finds the connection made.
#pragma once

#include <thread>

namespace app {

class SessionBusPreparation {
public:
    // Right after the QApplication exists.
    SessionBusPreparation();
    // Waits for the helper: a program that ends at once does not leave a connect behind.
    ~SessionBusPreparation();
    SessionBusPreparation(const SessionBusPreparation&) = delete;
    SessionBusPreparation& operator=(const SessionBusPreparation&) = delete;

private:
    std::thread thread_;
};

} // namespace app
