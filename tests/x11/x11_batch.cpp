// Sends keys and a window manager's close request to a window of a real X server in one batch:
// every step goes out in one write with no round trip between them, so the program reads them
// as input that queued up while it was busy.
//   x11-batch WINDOW STEP...
// A step is a key chord such as ctrl+shift+p or Escape (through XTEST, to the focused window),
// or close (WM_DELETE_WINDOW, as a window manager's close box sends it).
#include "tests/x11/x11_requests.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace {

// The keysyms of the few key names the tests use: modifiers, Escape, letters and digits.
std::optional<xcb_keysym_t> Keysym(const std::string& name) {
    if (name == "ctrl") {
        return 0xffe3;
    }
    if (name == "shift") {
        return 0xffe1;
    }
    if (name == "alt") {
        return 0xffe9;
    }
    if (name == "Escape") {
        return 0xff1b;
    }
    if (name.size() == 1 &&
        ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9'))) {
        return static_cast<xcb_keysym_t>(name[0]);
    }
    return std::nullopt;
}

class Keyboard {
public:
    explicit Keyboard(xcb_connection_t* c) {
        const xcb_setup_t* setup = xcb_get_setup(c);
        first_ = setup->min_keycode;
        const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
        auto* map =
            xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, first_, count), nullptr);
        if (map != nullptr) {
            perCode_ = map->keysyms_per_keycode;
            const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
            syms_.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(map));
            std::free(map);
        }
    }
    std::optional<std::uint8_t> code(xcb_keysym_t sym) const {
        for (std::size_t i = 0; perCode_ > 0 && i < syms_.size(); ++i) {
            if (syms_[i] == sym) {
                return static_cast<std::uint8_t>(first_ + i / perCode_);
            }
        }
        return std::nullopt;
    }

private:
    std::uint8_t first_ = 0;
    std::size_t perCode_ = 0;
    std::vector<xcb_keysym_t> syms_;
};

// Presses the chord's keys in order and lets go of them in reverse.
bool SendChord(xcb_connection_t* c, const Keyboard& keys, const std::string& chord) {
    std::vector<std::uint8_t> codes;
    std::size_t from = 0;
    for (;;) {
        const std::size_t plus = chord.find('+', from);
        const std::optional<xcb_keysym_t> sym = Keysym(chord.substr(from, plus - from));
        const std::optional<std::uint8_t> code = sym ? keys.code(*sym) : std::nullopt;
        if (!code) {
            return false;
        }
        codes.push_back(*code);
        if (plus == std::string::npos) {
            break;
        }
        from = plus + 1;
    }
    for (const std::uint8_t code : codes) {
        xcb_test_fake_input(c, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }
    for (auto it = codes.rbegin(); it != codes.rend(); ++it) {
        xcb_test_fake_input(c, XCB_KEY_RELEASE, *it, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    char* end = nullptr;
    const unsigned long window = argc >= 3 ? std::strtoul(argv[1], &end, 0) : 0;
    if (window == 0 || end == nullptr || *end != '\0' || window > 0xFFFFFFFFul) {
        std::fprintf(stderr, "usage: x11-batch WINDOW STEP...\n");
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c) != 0) {
        std::fprintf(stderr, "x11-batch: no X server\n");
        return 1;
    }
    // Every atom and keycode is known before the first step goes out.
    const Keyboard keys(c);
    const xcb_atom_t protocols = Atom(c, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = Atom(c, "WM_DELETE_WINDOW");
    for (int i = 2; i < argc; ++i) {
        const std::string step = argv[i];
        if (step == "close") {
            SendClose(c, static_cast<xcb_window_t>(window), protocols, deleteWindow);
        } else if (!SendChord(c, keys, step)) {
            std::fprintf(stderr, "x11-batch: no key for %s\n", argv[i]);
            xcb_disconnect(c);
            return 2;
        }
    }
    return RoundTripAndDisconnect(c);
}
