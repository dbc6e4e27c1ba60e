// A test pattern of distinct device pixels on every output of a wlroots desktop, for the Wayland
// desktop test: a layer surface below the windows on each output, drawn at the output's device
// scale (a whole scale through the buffer scale, a fractional one through the viewporter), so
// that each of its pixels lands on one device pixel. The device pixel (x, y) of the output
// listed N-th by the compositor has red x % 256, green y % 256 and blue Blue(N, x + y is odd),
// a fine checkerboard. Prints "ready" once every output shows it, then stays until its input
// ends.
#include "viewporter-client-protocol.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>
#include <wayland-client.h>

namespace {

uint32_t Blue(int output, bool odd) {
    return odd ? 200 - 40 * output : 40 + 40 * output;
}

struct Output {
    int index = 0;
    wl_output* output = nullptr;
    int transform = 0;
    int width = 0, height = 0; // the current mode, device pixels in the output's orientation
    wl_surface* surface = nullptr;
    zwlr_layer_surface_v1* layer = nullptr;
    wp_viewport* viewport = nullptr;
    bool shown = false;
};

struct Globals {
    wl_compositor* compositor = nullptr;
    wl_shm* shm = nullptr;
    zwlr_layer_shell_v1* layers = nullptr;
    wp_viewporter* viewporter = nullptr;
    std::vector<std::unique_ptr<Output>> outputs;
};

Globals g;

void OnGeometry(void* data, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*,
                const char*, int32_t transform) {
    static_cast<Output*>(data)->transform = transform;
}
void OnMode(void* data, wl_output*, uint32_t flags, int32_t w, int32_t h, int32_t) {
    if (flags & WL_OUTPUT_MODE_CURRENT) {
        static_cast<Output*>(data)->width = w;
        static_cast<Output*>(data)->height = h;
    }
}
void OnDone(void*, wl_output*) {}
void OnScale(void*, wl_output*, int32_t) {}
void OnName(void*, wl_output*, const char*) {}
void OnDescription(void*, wl_output*, const char*) {}
const wl_output_listener kOutputListener = {OnGeometry, OnMode, OnDone,
                                            OnScale,    OnName, OnDescription};

void OnGlobal(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t v) {
    if (std::strcmp(interface, wl_compositor_interface.name) == 0) {
        g.compositor = static_cast<wl_compositor*>(
            wl_registry_bind(registry, name, &wl_compositor_interface, 4));
    } else if (std::strcmp(interface, wl_shm_interface.name) == 0) {
        g.shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    } else if (std::strcmp(interface, zwlr_layer_shell_v1_interface.name) == 0) {
        g.layers = static_cast<zwlr_layer_shell_v1*>(
            wl_registry_bind(registry, name, &zwlr_layer_shell_v1_interface, 1));
    } else if (std::strcmp(interface, wp_viewporter_interface.name) == 0) {
        g.viewporter = static_cast<wp_viewporter*>(
            wl_registry_bind(registry, name, &wp_viewporter_interface, 1));
    } else if (std::strcmp(interface, wl_output_interface.name) == 0) {
        auto o = std::make_unique<Output>();
        o->index = static_cast<int>(g.outputs.size());
        o->output = static_cast<wl_output*>(
            wl_registry_bind(registry, name, &wl_output_interface, std::min(v, 3u)));
        wl_output_add_listener(o->output, &kOutputListener, o.get());
        g.outputs.push_back(std::move(o));
    }
}
void OnGlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

wl_buffer* PatternBuffer(const Output& o, int w, int h) {
    const int stride = 4 * w;
    const int fd = memfd_create("pattern", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, stride * h) != 0) {
        return nullptr;
    }
    auto* px = static_cast<uint32_t*>(
        mmap(nullptr, stride * h, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            px[y * w + x] = 0xFF000000U | (uint32_t(x % 256) << 16) | (uint32_t(y % 256) << 8) |
                            Blue(o.index, (x + y) % 2 == 1);
        }
    }
    munmap(px, stride * h);
    wl_shm_pool* pool = wl_shm_create_pool(g.shm, fd, stride * h);
    wl_buffer* buffer = wl_shm_pool_create_buffer(pool, 0, w, h, stride, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    close(fd);
    return buffer;
}

void OnFrameDone(void* data, wl_callback* callback, uint32_t) {
    static_cast<Output*>(data)->shown = true;
    wl_callback_destroy(callback);
}
const wl_callback_listener kFrameListener = {OnFrameDone};

void OnConfigure(void* data, zwlr_layer_surface_v1* layer, uint32_t serial, uint32_t lw,
                 uint32_t lh) {
    auto* o = static_cast<Output*>(data);
    zwlr_layer_surface_v1_ack_configure(layer, serial);
    const bool turned = o->transform % 2 == 1;
    const int w = turned ? o->height : o->width;
    const int h = turned ? o->width : o->height;
    wl_surface_attach(o->surface, PatternBuffer(*o, w, h), 0, 0);
    const int lwi = static_cast<int>(lw), lhi = static_cast<int>(lh);
    if (w % lwi == 0 && h % lhi == 0 && w / lwi == h / lhi) {
        wl_surface_set_buffer_scale(o->surface, w / lwi);
    } else {
        wp_viewport_set_destination(o->viewport, lwi, lhi);
    }
    wl_surface_damage_buffer(o->surface, 0, 0, w, h);
    wl_callback_add_listener(wl_surface_frame(o->surface), &kFrameListener, o);
    wl_surface_commit(o->surface);
}
void OnClosed(void*, zwlr_layer_surface_v1*) {}
const zwlr_layer_surface_v1_listener kLayerListener = {OnConfigure, OnClosed};

} // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "wl-pattern: no Wayland display\n");
        return 1;
    }
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, nullptr);
    wl_display_roundtrip(display);
    wl_display_roundtrip(display);
    if (g.compositor == nullptr || g.shm == nullptr || g.layers == nullptr ||
        g.viewporter == nullptr || g.outputs.empty()) {
        std::fprintf(stderr, "wl-pattern: the compositor lacks a protocol\n");
        return 1;
    }
    for (auto& o : g.outputs) {
        o->surface = wl_compositor_create_surface(g.compositor);
        o->viewport = wp_viewporter_get_viewport(g.viewporter, o->surface);
        o->layer = zwlr_layer_shell_v1_get_layer_surface(
            g.layers, o->surface, o->output, ZWLR_LAYER_SHELL_V1_LAYER_BOTTOM, "pattern");
        zwlr_layer_surface_v1_add_listener(o->layer, &kLayerListener, o.get());
        zwlr_layer_surface_v1_set_anchor(o->layer, 15);
        zwlr_layer_surface_v1_set_exclusive_zone(o->layer, -1);
        wl_surface_commit(o->surface);
    }
    bool ready = false;
    pollfd fds[2] = {{wl_display_get_fd(display), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    while (true) {
        wl_display_flush(display);
        if (!ready && std::all_of(g.outputs.begin(), g.outputs.end(),
                                  [](const auto& o) { return o->shown; })) {
            ready = true;
            std::printf("ready\n");
            std::fflush(stdout);
        }
        if (poll(fds, 2, -1) < 0) {
            return 1;
        }
        if (fds[1].revents != 0) {
            char c;
            if (read(STDIN_FILENO, &c, 1) <= 0) {
                return 0;
            }
        }
        if (fds[0].revents != 0 && wl_display_dispatch(display) < 0) {
            return 1;
        }
    }
}
