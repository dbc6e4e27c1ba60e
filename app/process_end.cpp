#include "app/process_end.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace app {

int EndAfterWindow(int exitCode) {
    if (!QGuiApplication::platformName().startsWith(u"wayland")) {
        return exitCode;
    }
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    // The leak check would have run at exit; _Exit skips it, so it runs here, while the
    // application object is still alive and all it holds counts as reachable.
    __lsan_do_leak_check();
#endif
    std::_Exit(exitCode);
}

} // namespace app
