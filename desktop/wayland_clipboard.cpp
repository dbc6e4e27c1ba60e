#include "desktop/wayland_clipboard.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <primary-selection-unstable-v1-client-protocol.h>
#include <qpa/qplatformnativeinterface.h>
#include <unistd.h>
#include <wayland-client.h>

namespace desktop {

namespace {

// The first version of the data device with all the events read here.
constexpr std::uint32_t kDeviceVersion = 2;

// The name under which an offer holds format, matched without regard to case
// (text/plain;charset=UTF-8 is common); nothing when it is not offered.
const std::string* OfferedName(const std::vector<std::string>& formats, QByteArrayView format) {
    const auto found = std::find_if(formats.begin(), formats.end(), [format](const auto& f) {
        return QByteArrayView(f).compare(format, Qt::CaseInsensitive) == 0;
    });
    return found != formats.end() ? &*found : nullptr;
}

wl_proxy* Proxy(void* object) {
    return static_cast<wl_proxy*>(object);
}

void DestroyOffer(Selection selection, wl_proxy* offer) {
    if (selection == Selection::Primary) {
        zwp_primary_selection_offer_v1_destroy(
            reinterpret_cast<zwp_primary_selection_offer_v1*>(offer));
    } else {
        wl_data_offer_destroy(reinterpret_cast<wl_data_offer*>(offer));
    }
}

void Receive(Selection selection, wl_proxy* offer, const char* format, int fd) {
    if (selection == Selection::Primary) {
        zwp_primary_selection_offer_v1_receive(
            reinterpret_cast<zwp_primary_selection_offer_v1*>(offer), format, fd);
    } else {
        wl_data_offer_receive(reinterpret_cast<wl_data_offer*>(offer), format, fd);
    }
}

} // namespace

// The events of the program's own registry, data devices and offers.
struct WaylandListeners {
    static WaylandClipboard* Of(void* data) { return static_cast<WaylandClipboard*>(data); }

    static void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                       std::uint32_t version) {
        WaylandClipboard* c = Of(data);
        if (std::strcmp(interface, wl_seat_interface.name) == 0 && c->seat_ == nullptr) {
            c->seat_ =
                static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
        } else if (std::strcmp(interface, wl_data_device_manager_interface.name) == 0 &&
                   c->manager_ == nullptr && version >= kDeviceVersion) {
            c->manager_ = static_cast<wl_data_device_manager*>(wl_registry_bind(
                registry, name, &wl_data_device_manager_interface, kDeviceVersion));
        } else if (std::strcmp(interface, zwp_primary_selection_device_manager_v1_interface.name) ==
                       0 &&
                   c->primaryManager_ == nullptr) {
            c->primaryManager_ =
                static_cast<zwp_primary_selection_device_manager_v1*>(wl_registry_bind(
                    registry, name, &zwp_primary_selection_device_manager_v1_interface, 1));
        }
    }
    static void GlobalRemove(void*, wl_registry*, std::uint32_t) {}
    static constexpr wl_registry_listener kRegistry{Global, GlobalRemove};

    static void Offer(void* data, wl_data_offer* offer, const char* format) {
        Of(data)->offersOf(Selection::Clipboard).formats[Proxy(offer)].emplace_back(format);
    }
    static void SourceActions(void*, wl_data_offer*, std::uint32_t) {}
    static void Action(void*, wl_data_offer*, std::uint32_t) {}
    static constexpr wl_data_offer_listener kOffer{Offer, SourceActions, Action};

    static void DataOffer(void* data, wl_data_device*, wl_data_offer* offer) {
        Of(data)->offersOf(Selection::Clipboard).formats[Proxy(offer)];
        wl_data_offer_add_listener(offer, &kOffer, data);
    }
    static void Enter(void*, wl_data_device*, std::uint32_t, wl_surface*, wl_fixed_t, wl_fixed_t,
                      wl_data_offer*) {}
    static void Motion(void*, wl_data_device*, std::uint32_t, wl_fixed_t, wl_fixed_t) {}
    static void Drop(void*, wl_data_device*) {}
    // A drag's offer is no clipboard: dropped once the drag leaves.
    static void Leave(void* data, wl_data_device*) {
        Of(data)->keepOnly(Selection::Clipboard, Of(data)->offersOf(Selection::Clipboard).current);
    }
    static void Selected(void* data, Selection selection, wl_proxy* offer) {
        Of(data)->offersOf(selection).current = offer;
        Of(data)->keepOnly(selection, offer);
    }
    static void ClipboardSelection(void* data, wl_data_device*, wl_data_offer* offer) {
        Selected(data, Selection::Clipboard, Proxy(offer));
    }
    static constexpr wl_data_device_listener kDevice{DataOffer, Enter, Leave,
                                                     Motion,    Drop,  ClipboardSelection};

    static void PrimaryOffer(void* data, zwp_primary_selection_offer_v1* offer,
                             const char* format) {
        Of(data)->offersOf(Selection::Primary).formats[Proxy(offer)].emplace_back(format);
    }
    static constexpr zwp_primary_selection_offer_v1_listener kPrimaryOffer{PrimaryOffer};
    static void PrimaryDataOffer(void* data, zwp_primary_selection_device_v1*,
                                 zwp_primary_selection_offer_v1* offer) {
        Of(data)->offersOf(Selection::Primary).formats[Proxy(offer)];
        zwp_primary_selection_offer_v1_add_listener(offer, &kPrimaryOffer, data);
    }
    static void PrimarySelection(void* data, zwp_primary_selection_device_v1*,
                                 zwp_primary_selection_offer_v1* offer) {
        Selected(data, Selection::Primary, Proxy(offer));
    }
    static constexpr zwp_primary_selection_device_v1_listener kPrimaryDevice{PrimaryDataOffer,
                                                                             PrimarySelection};
};

WaylandClipboard* WaylandClipboard::Shared() {
    // Kept for the whole run, as Qt keeps its own data device: a device destroyed on a live
    // connection still gets offers, and those are made before anything could drop them.
    static WaylandClipboard* const shared = Open().release();
    return shared;
}

std::unique_ptr<WaylandClipboard> WaylandClipboard::Open() {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (native == nullptr || !QGuiApplication::platformName().startsWith(u"wayland")) {
        return nullptr;
    }
    auto* display = static_cast<wl_display*>(
        native->nativeResourceForIntegration(QByteArrayLiteral("wl_display")));
    if (display == nullptr) {
        return nullptr;
    }
    std::unique_ptr<WaylandClipboard> c(new WaylandClipboard);
    c->display_ = display;
    c->queue_ = wl_display_create_queue(display);
    c->wrapper_ = static_cast<wl_proxy*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(c->wrapper_, c->queue_);
    c->registry_ = wl_display_get_registry(reinterpret_cast<wl_display*>(c->wrapper_));
    wl_registry_add_listener(c->registry_, &WaylandListeners::kRegistry, c.get());
    wl_display_roundtrip_queue(display, c->queue_);
    if (c->seat_ == nullptr || c->manager_ == nullptr) {
        return nullptr;
    }
    c->device_ = wl_data_device_manager_get_data_device(c->manager_, c->seat_);
    wl_data_device_add_listener(c->device_, &WaylandListeners::kDevice, c.get());
    // Without the primary selection protocol the selection of a middle click stays Qt's to read.
    if (c->primaryManager_ != nullptr) {
        c->primaryDevice_ =
            zwp_primary_selection_device_manager_v1_get_device(c->primaryManager_, c->seat_);
        zwp_primary_selection_device_v1_add_listener(c->primaryDevice_,
                                                     &WaylandListeners::kPrimaryDevice, c.get());
    }
    // The compositor tells the selection at once while the program has the keyboard focus.
    wl_display_roundtrip_queue(display, c->queue_);
    return c;
}

void WaylandClipboard::keepOnly(Selection selection, wl_proxy* kept) {
    auto& formats = offersOf(selection).formats;
    for (auto it = formats.begin(); it != formats.end();) {
        if (it->first == kept) {
            ++it;
            continue;
        }
        DestroyOffer(selection, it->first);
        it = formats.erase(it);
    }
}

void WaylandClipboard::dispatch() {
    // What Qt has read from the connection for this queue; nothing here waits.
    wl_display_dispatch_queue_pending(display_, queue_);
}

bool WaylandClipboard::reads(Selection selection) const {
    return selection == Selection::Clipboard || primaryDevice_ != nullptr;
}

bool WaylandClipboard::offered(Selection selection) {
    dispatch();
    return offersOf(selection).current != nullptr;
}

std::optional<std::vector<ClipboardPipe>> WaylandClipboard::request(ClipboardWant want,
                                                                    Selection selection) {
    dispatch();
    wl_proxy* const offer = offersOf(selection).current;
    if (offer == nullptr) {
        return std::nullopt;
    }
    std::vector<ClipboardPipe> pipes;
    const std::vector<std::string>& formats = offersOf(selection).formats[offer];
    for (QByteArrayView format : WantedFormats(want)) {
        const std::string* name = OfferedName(formats, format);
        if (name == nullptr) {
            continue;
        }
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) {
            break;
        }
        Receive(selection, offer, name->c_str(), ends[1]);
        close(ends[1]);
        pipes.push_back({format.toByteArray(), ends[0]});
        if (format != kColorFormat) {
            break; // the best text only
        }
    }
    wl_display_flush(display_);
    return pipes;
}

} // namespace desktop
