// A Wayland connection of the program's own to a wlroots desktop, beside Qt's: the globals a
// screen pick needs and the outputs, each with its mode, transform and scale as the compositor
// tells them. Its events are dispatched only where its owner asks, so Qt's connection never waits
// for it.
#pragma once

#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct wl_compositor;
struct wl_display;
struct wl_output;
struct wl_registry;
struct wl_seat;
struct wl_shm;
struct wl_subcompositor;
struct wp_viewporter;
struct zwlr_layer_shell_v1;
struct zwlr_screencopy_manager_v1;
struct zxdg_output_manager_v1;
struct zxdg_output_v1;

namespace desktop {

struct WlrOutput {
    wl_output* output = nullptr;
    zxdg_output_v1* xdgOutput = nullptr;
    std::uint32_t name = 0;
    int transform = 0; // wl_output's transform
    int scale = 1;     // wl_output's whole scale, rounded up at a fractional one
    QSize mode;        // device pixels, in the output's own orientation
    QSize logical;     // logical pixels as the user sees them; empty until known
};

class WlrConnection {
public:
    // A connection to the session's compositor with its globals and outputs known; nothing
    // when there is no Wayland display.
    static std::unique_ptr<WlrConnection> Open();
    ~WlrConnection();
    WlrConnection(const WlrConnection&) = delete;
    WlrConnection& operator=(const WlrConnection&) = delete;

    // Everything the program's own picker uses is there.
    bool canPick() const;
    // The desktop is a wlroots one: it can copy the screen for a client.
    bool offersScreenCopy() const { return screencopy != nullptr; }
    // Some output shows at a whole scale of 2 or more.
    bool hasWholeScaleOfTwoOrMore() const;

    wl_display* display = nullptr;
    wl_registry* registry = nullptr;
    wl_compositor* compositor = nullptr;
    wl_subcompositor* subcompositor = nullptr;
    wl_shm* shm = nullptr;
    wl_seat* seat = nullptr;
    zwlr_layer_shell_v1* layerShell = nullptr;
    zwlr_screencopy_manager_v1* screencopy = nullptr;
    wp_viewporter* viewporter = nullptr;
    zxdg_output_manager_v1* xdgOutputs = nullptr;
    std::vector<std::unique_ptr<WlrOutput>> outputs;
    // The seat's pointer and keyboard as they come and go (wl_seat's capabilities), and who
    // hears of a change.
    std::uint32_t seatCapabilities = 0;
    std::function<void()> seatChanged;

private:
    WlrConnection() = default;
};

} // namespace desktop
