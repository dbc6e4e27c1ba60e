// Loads fontconfig's configuration and font list on a helper thread while the main thread
// sets up the application, so that the first font the window asks for finds them ready.
#pragma once

#include <pthread.h>

namespace shell {

class FontconfigPreload {
public:
    // Starts the helper, on another CPU than the calling thread's when there is more than one.
    FontconfigPreload();
    // Joins the helper if join() has not.
    ~FontconfigPreload();
    FontconfigPreload(const FontconfigPreload&) = delete;
    FontconfigPreload& operator=(const FontconfigPreload&) = delete;

    // Waits until fontconfig is initialised. Call before anything asks for a font.
    void join();

private:
    pthread_t thread_{};
    bool running_ = false;
};

} // namespace shell
