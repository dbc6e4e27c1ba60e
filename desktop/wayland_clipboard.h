// The clipboard of a native Wayland session as the program's own data device sees it, on Qt's
// connection with an event queue of its own: whether another program offers a selection, and
// pipes that the owner writes the best formats into, for a worker thread to read.
#pragma once

#include "desktop/clipboard_fetch.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct wl_display;
struct wl_event_queue;
struct wl_proxy;
struct wl_registry;
struct wl_seat;
struct wl_data_device_manager;
struct wl_data_device;
struct wl_data_offer;

namespace desktop {

class WaylandClipboard {
public:
    // The program's one, opened at the first call and kept for the whole run; nothing when the
    // program does not run on native Wayland or the compositor offers no data device.
    static WaylandClipboard* Shared();
    WaylandClipboard(const WaylandClipboard&) = delete;
    WaylandClipboard& operator=(const WaylandClipboard&) = delete;

    // Whether another program offers a selection now.
    bool offered();
    // Asks the owner for the best of the formats wanted that it offers: the color data and the
    // best text for a color, the best text for a text. Nothing without an offer; no pipe when
    // the offer holds none of them (an image, say).
    std::optional<std::vector<ClipboardPipe>> request(ClipboardWant want);

private:
    WaylandClipboard() = default;
    static std::unique_ptr<WaylandClipboard> Open();
    void dispatch();
    // Destroys every offer but kept.
    void keepOnly(wl_data_offer* kept);

    wl_display* display_ = nullptr;
    wl_event_queue* queue_ = nullptr;
    wl_proxy* wrapper_ = nullptr;
    wl_registry* registry_ = nullptr;
    wl_seat* seat_ = nullptr;
    wl_data_device_manager* manager_ = nullptr;
    wl_data_device* device_ = nullptr;
    // Offers announced and the formats of each; selection_ is the clipboard's.
    std::map<wl_data_offer*, std::vector<std::string>> offers_;
    wl_data_offer* selection_ = nullptr;

    friend struct WaylandListeners;
};

} // namespace desktop
