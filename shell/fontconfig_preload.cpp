#include "shell/fontconfig_preload.h"

#include <fontconfig/fontconfig.h>
#include <sched.h>

namespace shell {
namespace {

void* InitialiseFontconfig(void*) {
    // Thread-safe: a concurrent FcInit elsewhere would only repeat the work.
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

FontconfigPreload::FontconfigPreload() {
    // Left to itself the kernel starts the helper on the main thread's CPU, and the two take
    // turns instead of running side by side.
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) {
        return;
    }
    cpu_set_t others;
    if (OtherCpus(others)) {
        pthread_attr_setaffinity_np(&attributes, sizeof others, &others);
    }
    running_ = pthread_create(&thread_, &attributes, InitialiseFontconfig, nullptr) == 0;
    pthread_attr_destroy(&attributes);
}

FontconfigPreload::~FontconfigPreload() {
    join();
}

void FontconfigPreload::join() {
    if (running_) {
        pthread_join(thread_, nullptr);
        running_ = false;
    }
}

} // namespace shell
