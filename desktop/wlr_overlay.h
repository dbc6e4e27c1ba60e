// The overlay of a pick on one output of a wlroots desktop: a layer surface above everything,
// with the keyboard to itself, showing the output's frozen picture as it was (one copied pixel on
// one device pixel; at a fractional scale through the viewporter, as exactly as the compositor
// draws it), and the loupe on a surface of its own above it.
#pragma once

#include "desktop/shm_buffer.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <memory>
#include <vector>

struct wl_subsurface;
struct wl_surface;
struct wp_viewport;
struct zwlr_layer_surface_v1;

namespace desktop {

class OutputCapture;
class WlrConnection;

class PickOverlay {
public:
    // Shown once the compositor has configured it; `closed` is called when the compositor takes
    // it away (its output gone, say).
    PickOverlay(WlrConnection& connection, const OutputCapture& capture,
                std::function<void()> closed);
    ~PickOverlay();
    PickOverlay(const PickOverlay&) = delete;
    PickOverlay& operator=(const PickOverlay&) = delete;

    wl_surface* surface() const { return surface_; }
    const OutputCapture& capture() const { return capture_; }
    // The output's device pixels as the user sees them, from (0, 0).
    QRect deviceRect() const;
    // Device pixels per logical pixel, across.
    qreal scale() const;
    // The device pixel under a position of the surface (wl_fixed_t, 1/256 of a logical pixel).
    QPoint deviceAt(int fixedX, int fixedY) const;

    // Shows `picture`, drawn at scale(), with its top-left corner at a device position.
    void showLoupe(const QImage& picture, QPoint device);
    void hideLoupe();

private:
    static void OnConfigure(void* data, zwlr_layer_surface_v1* layer, uint32_t serial,
                            uint32_t width, uint32_t height);
    static void OnClosed(void* data, zwlr_layer_surface_v1* layer);
    ShmBuffer* freeLoupeBuffer(QSize size);

    WlrConnection& connection_;
    const OutputCapture& capture_;
    std::function<void()> closed_;
    wl_surface* surface_ = nullptr;
    zwlr_layer_surface_v1* layer_ = nullptr;
    wp_viewport* viewport_ = nullptr;
    QSize logical_; // as configured
    bool shown_ = false;

    wl_surface* loupeSurface_ = nullptr;
    wl_subsurface* loupeSub_ = nullptr;
    wp_viewport* loupeViewport_ = nullptr;
    std::vector<std::unique_ptr<ShmBuffer>> loupeBuffers_;
};

} // namespace desktop
