// The fonts' share of start-up, the same for the program and its start-up benchmark.
// fontconfig reads its configuration and font list on a helper thread while QApplication sets
// up (nothing in QApplication's set-up asks for a font); finish() waits for it and loads the
// window's fonts before any control exists.
#pragma once

#include <pthread.h>

namespace app {

class FontPreparation {
public:
    // Before QApplication, with main's arguments: loads the platform plugin QApplication will
    // load (PreloadPlatformPlugin) while this is the only thread, then starts the helper, on
    // another CPU than this thread's when there is more than one (left to itself, the kernel
    // starts it on this one and the two take turns).
    FontPreparation(int argc, char** argv);
    // Waits for the helper if finish() has not.
    ~FontPreparation();
    FontPreparation(const FontPreparation&) = delete;
    FontPreparation& operator=(const FontPreparation&) = delete;

    // After QApplication, before the window: waits for fontconfig, then loads the fonts of
    // the window description.
    void finish();

private:
    void join();

    pthread_t thread_{};
    bool running_ = false;
};

} // namespace app
