// A virtual pointer and keyboard on a wlroots compositor's seat, for the Wayland desktop test.
// One long-lived client: slurp crashes when a virtual keyboard comes and goes under it. Reads
// one command a line from standard input and answers "ok" once the compositor has it:
//   move X Y W H     the pointer to (X, Y) of a W x H layout, in logical pixels
//   click [right]    a left click, or a right one
//   key COMBO        e.g. "Escape" or "ctrl+shift+c": modifiers held, the key pressed, released
// Anything else, or a key the keymap lacks, answers "error: ...". Ends at end of input.
#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <iostream>
#include <linux/input-event-codes.h>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

namespace {

struct Globals {
    wl_seat* seat = nullptr;
    zwlr_virtual_pointer_manager_v1* pointers = nullptr;
    zwp_virtual_keyboard_manager_v1* keyboards = nullptr;
};

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto* g = static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && g->seat == nullptr) {
        g->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
        g->pointers = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    } else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0) {
        g->keyboards = static_cast<zwp_virtual_keyboard_manager_v1*>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
    }
}

void OnGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

uint32_t NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<uint32_t>(t.tv_sec * 1000 + t.tv_nsec / 1'000'000);
}

class Keyboard {
public:
    Keyboard(zwp_virtual_keyboard_v1* keyboard, xkb_keymap* keymap)
        : keyboard_(keyboard), keymap_(keymap), state_(xkb_state_new(keymap)) {}
    ~Keyboard() { xkb_state_unref(state_); }

    // Sends the keymap the compositor reads the key codes with.
    bool sendKeymap() {
        char* text = xkb_keymap_get_as_string(keymap_, XKB_KEYMAP_FORMAT_TEXT_V1);
        if (text == nullptr) {
            return false;
        }
        const size_t size = std::strlen(text) + 1;
        const int fd = memfd_create("keymap", MFD_CLOEXEC);
        const bool written = fd >= 0 && write(fd, text, size) == static_cast<ssize_t>(size);
        std::free(text);
        if (written) {
            zwp_virtual_keyboard_v1_keymap(keyboard_, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd,
                                           static_cast<uint32_t>(size));
        }
        if (fd >= 0) {
            close(fd);
        }
        return written;
    }

    // "ctrl+shift+c": the evdev codes, modifiers first; empty when a name is unknown.
    std::vector<uint32_t> codesFor(const std::string& combo) const {
        std::vector<uint32_t> codes;
        std::stringstream parts(combo);
        std::string part;
        while (std::getline(parts, part, '+')) {
            const std::string name = part == "ctrl"    ? "Control_L"
                                     : part == "shift" ? "Shift_L"
                                     : part == "alt"   ? "Alt_L"
                                     : part == "super" ? "Super_L"
                                                       : part;
            const xkb_keysym_t sym = xkb_keysym_from_name(name.c_str(), XKB_KEYSYM_NO_FLAGS);
            const xkb_keycode_t code = sym == XKB_KEY_NoSymbol ? XKB_KEYCODE_INVALID : find(sym);
            if (code == XKB_KEYCODE_INVALID) {
                return {};
            }
            codes.push_back(code - 8); // xkb key codes are evdev codes plus 8
        }
        return codes;
    }

    void press(const std::vector<uint32_t>& codes) {
        for (uint32_t code : codes) {
            send(code, XKB_KEY_DOWN);
        }
        for (auto it = codes.rbegin(); it != codes.rend(); ++it) {
            send(*it, XKB_KEY_UP);
        }
    }

private:
    // The key that gives `sym` on the first level of the first layout.
    xkb_keycode_t find(xkb_keysym_t sym) const {
        for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap_);
             code <= xkb_keymap_max_keycode(keymap_); ++code) {
            const xkb_keysym_t* syms = nullptr;
            const int n = xkb_keymap_key_get_syms_by_level(keymap_, code, 0, 0, &syms);
            for (int i = 0; i < n; ++i) {
                if (syms[i] == sym) {
                    return code;
                }
            }
        }
        return XKB_KEYCODE_INVALID;
    }

    // The key, then the modifier state it leaves, as a real keyboard's compositor would see.
    void send(uint32_t code, xkb_key_direction direction) {
        zwp_virtual_keyboard_v1_key(keyboard_, NowMs(), code,
                                    direction == XKB_KEY_DOWN ? WL_KEYBOARD_KEY_STATE_PRESSED
                                                              : WL_KEYBOARD_KEY_STATE_RELEASED);
        xkb_state_update_key(state_, code + 8, direction);
        zwp_virtual_keyboard_v1_modifiers(
            keyboard_, xkb_state_serialize_mods(state_, XKB_STATE_MODS_DEPRESSED),
            xkb_state_serialize_mods(state_, XKB_STATE_MODS_LATCHED),
            xkb_state_serialize_mods(state_, XKB_STATE_MODS_LOCKED),
            xkb_state_serialize_layout(state_, XKB_STATE_LAYOUT_EFFECTIVE));
    }

    zwp_virtual_keyboard_v1* keyboard_;
    xkb_keymap* keymap_;
    xkb_state* state_;
};

} // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "wl-input: no Wayland display\n");
        return 1;
    }
    Globals g;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &g);
    wl_display_roundtrip(display);
    if (g.seat == nullptr || g.pointers == nullptr || g.keyboards == nullptr) {
        std::fprintf(stderr, "wl-input: the compositor has no seat or no virtual input\n");
        return 1;
    }
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const xkb_rule_names us = {"evdev", "pc105", "us", "", ""};
    xkb_keymap* keymap =
        context ? xkb_keymap_new_from_names(context, &us, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
    if (keymap == nullptr) {
        std::fprintf(stderr, "wl-input: no keymap\n");
        return 1;
    }
    zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(g.pointers, g.seat);
    Keyboard keyboard(zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(g.keyboards, g.seat),
                      keymap);
    if (!keyboard.sendKeymap()) {
        std::fprintf(stderr, "wl-input: the keymap could not be sent\n");
        return 1;
    }
    // sway drops the first key of a new keyboard: let that be a Shift, before any window is
    // there to get it.
    keyboard.press(keyboard.codesFor("shift"));
    wl_display_roundtrip(display);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        std::string answer = "ok";
        if (command == "move") {
            uint32_t x = 0, y = 0, w = 0, h = 0;
            if (words >> x >> y >> w >> h && x < w && y < h) {
                zwlr_virtual_pointer_v1_motion_absolute(pointer, NowMs(), x, y, w, h);
                zwlr_virtual_pointer_v1_frame(pointer);
            } else {
                answer = "error: move X Y W H, with X < W and Y < H";
            }
        } else if (command == "click") {
            std::string which;
            words >> which;
            const uint32_t button = which == "right" ? BTN_RIGHT : BTN_LEFT;
            zwlr_virtual_pointer_v1_button(pointer, NowMs(), button,
                                           WL_POINTER_BUTTON_STATE_PRESSED);
            zwlr_virtual_pointer_v1_frame(pointer);
            zwlr_virtual_pointer_v1_button(pointer, NowMs(), button,
                                           WL_POINTER_BUTTON_STATE_RELEASED);
            zwlr_virtual_pointer_v1_frame(pointer);
        } else if (command == "key") {
            std::string combo;
            words >> combo;
            const std::vector<uint32_t> codes = keyboard.codesFor(combo);
            if (codes.empty()) {
                answer = "error: no key " + combo;
            } else {
                keyboard.press(codes);
            }
        } else {
            answer = "error: unknown command " + command;
        }
        if (wl_display_roundtrip(display) < 0) {
            std::fprintf(stderr, "wl-input: the compositor went away\n");
            return 1;
        }
        std::cout << answer << std::endl;
    }
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
    wl_display_disconnect(display);
    return 0;
}
