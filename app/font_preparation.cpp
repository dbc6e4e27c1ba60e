#include "app/font_preparation.h"

#include "app/platform_preload.h"
#include "form/window_builder.h"

#include <fontconfig/fontconfig.h>
#include <sched.h>

namespace app {
namespace {

void* InitialiseFontconfig(void*) {
    // Thread-safe; Qt's own FcInit later finds it done.
    FcInit();
    return nullptr;
}

// The CPUs this process may run on, less the calling thread's; false when that leaves none.
bool OtherCpus(cpu_set_t& set) {
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) {
        return false;
    }
    const int current = sched_getcpu();
    if (current >= 0 && current < CPU_SETSIZE) {
        CPU_CLR(current, &set);
    }
    return CPU_COUNT(&set) > 0;
}

} // namespace

FontPreparation::FontPreparation(int argc, char** argv) {
    PreloadPlatformPlugin(argc, argv);
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) {
        return; // Qt initialises fontconfig itself, on the main thread
    }
    cpu_set_t others;
    if (OtherCpus(others)) {
        pthread_attr_setaffinity_np(&attributes, sizeof others, &others);
    }
    running_ = pthread_create(&thread_, &attributes, InitialiseFontconfig, nullptr) == 0;
    pthread_attr_destroy(&attributes);
}

FontPreparation::~FontPreparation() {
    join();
}

void FontPreparation::finish() {
    join();
    // In one stretch before any control exists, rather than each font when the first control
    // that uses it asks for it: measurably sooner to the first frame.
    form::LoadDescribedFonts();
}

void FontPreparation::join() {
    if (running_) {
        pthread_join(thread_, nullptr);
        running_ = false;
    }
}

} // namespace app
