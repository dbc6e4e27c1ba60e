// Asks a window of a real X server to close, as a window manager does when its close box is
// clicked: a WM_DELETE_WINDOW message of the WM_PROTOCOLS kind.
//   x11-close WINDOW   (the window's id, as xdotool prints it)
#include "tests/x11/x11_requests.h"

#include <cstdio>
#include <cstdlib>
#include <xcb/xcb.h>

int main(int argc, char** argv) {
    char* end = nullptr;
    const unsigned long window = argc == 2 ? std::strtoul(argv[1], &end, 0) : 0;
    if (window == 0 || end == nullptr || *end != '\0' || window > 0xFFFFFFFFul) {
        std::fprintf(stderr, "usage: x11-close WINDOW\n");
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c) != 0) {
        std::fprintf(stderr, "x11-close: no X server\n");
        return 1;
    }
    SendClose(c, static_cast<xcb_window_t>(window), Atom(c, "WM_PROTOCOLS"),
              Atom(c, "WM_DELETE_WINDOW"));
    return RoundTripAndDisconnect(c);
}
