#include "desktop/wlr_connection.h"

#include <algorithm>
#include <cstring>
#include <viewporter-client-protocol.h>
#include <wayland-client.h>
#include <wlr-layer-shell-unstable-v1-client-protocol.h>
#include <wlr-screencopy-unstable-v1-client-protocol.h>
#include <xdg-output-unstable-v1-client-protocol.h>

namespace desktop {

namespace {

// The versions this code speaks, at most.
constexpr std::uint32_t kCompositorVersion = 4; // damage_buffer
constexpr std::uint32_t kOutputVersion = 3;
constexpr std::uint32_t kSeatVersion = 5;
constexpr std::uint32_t kLayerShellVersion = 3;
constexpr std::uint32_t kScreencopyVersion = 3;
constexpr std::uint32_t kXdgOutputVersion = 2;

template <typename T>
T* Bind(wl_registry* registry, std::uint32_t name, const wl_interface* interface,
        std::uint32_t offered, std::uint32_t wanted) {
    return static_cast<T*>(wl_registry_bind(registry, name, interface, std::min(offered, wanted)));
}

void OnGeometry(void* data, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*,
                const char*, int32_t transform) {
    static_cast<WlrOutput*>(data)->transform = transform;
}

void OnMode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
    if ((flags & WL_OUTPUT_MODE_CURRENT) != 0) {
        static_cast<WlrOutput*>(data)->mode = QSize(width, height);
    }
}

void OnDone(void*, wl_output*) {}

void OnScale(void* data, wl_output*, int32_t factor) {
    static_cast<WlrOutput*>(data)->scale = std::max(factor, 1);
}

void OnName(void*, wl_output*, const char*) {}
void OnDescription(void*, wl_output*, const char*) {}

const wl_output_listener kOutputListener = {OnGeometry, OnMode, OnDone,
                                            OnScale,    OnName, OnDescription};

void OnLogicalPosition(void*, zxdg_output_v1*, int32_t, int32_t) {}

void OnLogicalSize(void* data, zxdg_output_v1*, int32_t width, int32_t height) {
    static_cast<WlrOutput*>(data)->logical = QSize(width, height);
}

void OnXdgDone(void*, zxdg_output_v1*) {}
void OnXdgName(void*, zxdg_output_v1*, const char*) {}
void OnXdgDescription(void*, zxdg_output_v1*, const char*) {}

const zxdg_output_v1_listener kXdgOutputListener = {OnLogicalPosition, OnLogicalSize, OnXdgDone,
                                                    OnXdgName, OnXdgDescription};

void OnCapabilities(void* data, wl_seat*, uint32_t capabilities) {
    auto* c = static_cast<WlrConnection*>(data);
    c->seatCapabilities = capabilities;
    if (c->seatChanged) {
        c->seatChanged();
    }
}

void OnSeatName(void*, wl_seat*, const char*) {}

const wl_seat_listener kSeatListener = {OnCapabilities, OnSeatName};

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
              uint32_t version) {
    auto* c = static_cast<WlrConnection*>(data);
    const auto is = [interface](const wl_interface& i) {
        return std::strcmp(interface, i.name) == 0;
    };
    if (is(wl_compositor_interface) && version >= kCompositorVersion) {
        c->compositor = Bind<wl_compositor>(registry, name, &wl_compositor_interface, version,
                                            kCompositorVersion);
    } else if (is(wl_subcompositor_interface)) {
        c->subcompositor =
            Bind<wl_subcompositor>(registry, name, &wl_subcompositor_interface, version, 1);
    } else if (is(wl_shm_interface)) {
        c->shm = Bind<wl_shm>(registry, name, &wl_shm_interface, version, 1);
    } else if (is(wl_seat_interface) && c->seat == nullptr) {
        c->seat = Bind<wl_seat>(registry, name, &wl_seat_interface, version, kSeatVersion);
        wl_seat_add_listener(c->seat, &kSeatListener, c);
    } else if (is(zwlr_layer_shell_v1_interface)) {
        c->layerShell = Bind<zwlr_layer_shell_v1>(registry, name, &zwlr_layer_shell_v1_interface,
                                                  version, kLayerShellVersion);
    } else if (is(zwlr_screencopy_manager_v1_interface)) {
        c->screencopy = Bind<zwlr_screencopy_manager_v1>(
            registry, name, &zwlr_screencopy_manager_v1_interface, version, kScreencopyVersion);
    } else if (is(wp_viewporter_interface)) {
        c->viewporter = Bind<wp_viewporter>(registry, name, &wp_viewporter_interface, version, 1);
    } else if (is(zxdg_output_manager_v1_interface)) {
        c->xdgOutputs = Bind<zxdg_output_manager_v1>(
            registry, name, &zxdg_output_manager_v1_interface, version, kXdgOutputVersion);
    } else if (is(wl_output_interface) && version >= 2) {
        auto output = std::make_unique<WlrOutput>();
        output->name = name;
        output->output =
            Bind<wl_output>(registry, name, &wl_output_interface, version, kOutputVersion);
        wl_output_add_listener(output->output, &kOutputListener, output.get());
        c->outputs.push_back(std::move(output));
    }
}

void OnGlobalRemove(void* data, wl_registry*, uint32_t name) {
    auto& outputs = static_cast<WlrConnection*>(data)->outputs;
    for (auto& output : outputs) {
        if (output->name == name) {
            // Gone from the desktop: no longer offered to a pick.
            output->mode = QSize();
        }
    }
}

const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

} // namespace

std::unique_ptr<WlrConnection> WlrConnection::Open() {
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return nullptr;
    }
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        return nullptr;
    }
    std::unique_ptr<WlrConnection> c(new WlrConnection);
    c->display = display;
    c->registry = wl_display_get_registry(display);
    wl_registry_add_listener(c->registry, &kRegistryListener, c.get());
    if (wl_display_roundtrip(display) < 0) {
        return nullptr;
    }
    if (c->xdgOutputs != nullptr) {
        for (auto& output : c->outputs) {
            output->xdgOutput =
                zxdg_output_manager_v1_get_xdg_output(c->xdgOutputs, output->output);
            zxdg_output_v1_add_listener(output->xdgOutput, &kXdgOutputListener, output.get());
        }
    }
    // The outputs' own events, and their logical sizes.
    if (wl_display_roundtrip(display) < 0) {
        return nullptr;
    }
    return c;
}

WlrConnection::~WlrConnection() {
    for (auto& output : outputs) {
        if (output->xdgOutput != nullptr) {
            zxdg_output_v1_destroy(output->xdgOutput);
        }
        wl_output_destroy(output->output);
    }
    if (xdgOutputs != nullptr) {
        zxdg_output_manager_v1_destroy(xdgOutputs);
    }
    if (viewporter != nullptr) {
        wp_viewporter_destroy(viewporter);
    }
    if (screencopy != nullptr) {
        zwlr_screencopy_manager_v1_destroy(screencopy);
    }
    if (layerShell != nullptr) {
        // The request is new in version 3; before it the proxy goes alone.
        if (wl_proxy_get_version(reinterpret_cast<wl_proxy*>(layerShell)) >= 3) {
            zwlr_layer_shell_v1_destroy(layerShell);
        } else {
            wl_proxy_destroy(reinterpret_cast<wl_proxy*>(layerShell));
        }
    }
    if (seat != nullptr) {
        wl_seat_destroy(seat);
    }
    if (shm != nullptr) {
        wl_shm_destroy(shm);
    }
    if (subcompositor != nullptr) {
        wl_subcompositor_destroy(subcompositor);
    }
    if (compositor != nullptr) {
        wl_compositor_destroy(compositor);
    }
    if (registry != nullptr) {
        wl_registry_destroy(registry);
    }
    wl_display_flush(display);
    wl_display_disconnect(display);
}

bool WlrConnection::canPick() const {
    const bool someOutput = std::any_of(outputs.begin(), outputs.end(),
                                        [](const auto& o) { return !o->mode.isEmpty(); });
    return compositor != nullptr && subcompositor != nullptr && shm != nullptr && seat != nullptr &&
           layerShell != nullptr && screencopy != nullptr && someOutput;
}

bool WlrConnection::hasWholeScaleOfTwoOrMore() const {
    return std::any_of(outputs.begin(), outputs.end(), [](const auto& o) {
        if (o->logical.isEmpty() || o->mode.isEmpty()) {
            return o->scale >= 2;
        }
        // The mode as the user sees it: turned a quarter for the odd transforms.
        const bool turned = (o->transform % 2) == 1;
        const int width = turned ? o->mode.height() : o->mode.width();
        return width % o->logical.width() == 0 && width / o->logical.width() >= 2;
    });
}

} // namespace desktop
