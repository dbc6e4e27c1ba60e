// The clipboard of a native Wayland session as the program's own data devices see it, on Qt's
// connection with an event queue of its own: whether another program offers the clipboard or the
// selection a middle click pastes, and pipes that the owner writes the best formats into, for a
// worker thread to read.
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
struct zwp_primary_selection_device_manager_v1;
struct zwp_primary_selection_device_v1;

namespace desktop {

class WaylandClipboard {
public:
    // The program's one, opened at the first call and kept for the whole run; nothing when the
    // program does not run on native Wayland or the compositor offers no data device.
    static WaylandClipboard* Shared();
    WaylandClipboard(const WaylandClipboard&) = delete;
    WaylandClipboard& operator=(const WaylandClipboard&) = delete;

    // Whether selection is read here: the clipboard always, the selection of a middle click
    // where the compositor offers the primary selection protocol.
    bool reads(Selection selection) const;
    // Whether another program offers selection now.
    bool offered(Selection selection = Selection::Clipboard);
    // Asks the owner for the best of the formats wanted that it offers: the color data and the
    // best text for a color, the best text for a text. Nothing without an offer; no pipe when
    // the offer holds none of them (an image, say).
    std::optional<std::vector<ClipboardPipe>> request(ClipboardWant want,
                                                      Selection selection = Selection::Clipboard);

private:
    WaylandClipboard() = default;
    static std::unique_ptr<WaylandClipboard> Open();
    void dispatch();
    // Destroys every offer of selection but kept.
    void keepOnly(Selection selection, wl_proxy* kept);

    // The offers announced on one device and the formats of each; current is the one offered now.
    struct Offers {
        std::map<wl_proxy*, std::vector<std::string>> formats;
        wl_proxy* current = nullptr;
    };
    Offers& offersOf(Selection selection) { return offers_[selection == Selection::Primary]; }

    wl_display* display_ = nullptr;
    wl_event_queue* queue_ = nullptr;
    wl_proxy* wrapper_ = nullptr;
    wl_registry* registry_ = nullptr;
    wl_seat* seat_ = nullptr;
    wl_data_device_manager* manager_ = nullptr;
    wl_data_device* device_ = nullptr;
    zwp_primary_selection_device_manager_v1* primaryManager_ = nullptr;
    zwp_primary_selection_device_v1* primaryDevice_ = nullptr;
    Offers offers_[2]; // the clipboard's, the primary selection's

    friend struct WaylandListeners;
};

} // namespace desktop
