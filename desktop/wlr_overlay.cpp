#include "desktop/wlr_overlay.h"

#include "desktop/loupe_placement.h"
#include "desktop/wlr_capture.h"
#include "desktop/wlr_connection.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <viewporter-client-protocol.h>
#include <wayland-client.h>
#include <wlr-layer-shell-unstable-v1-client-protocol.h>

namespace desktop {

namespace {

constexpr std::size_t kLoupeBuffers = 4; // drawn into in turn while the compositor reads others
const char kNamespace[] = "rgb-color-pick";

// The whole factor between device and logical pixels, or 0 when there is none.
int WholeScale(QSize device, QSize logical) {
    if (logical.isEmpty() || device.width() % logical.width() != 0 ||
        device.height() % logical.height() != 0 ||
        device.width() / logical.width() != device.height() / logical.height()) {
        return 0;
    }
    return device.width() / logical.width();
}

} // namespace

PickOverlay::PickOverlay(WlrConnection& connection, const OutputCapture& capture,
                         std::function<void()> closed)
    : connection_(connection), capture_(capture), closed_(std::move(closed)) {
    static const zwlr_layer_surface_v1_listener listener = {OnConfigure, OnClosed};
    surface_ = wl_compositor_create_surface(connection.compositor);
    layer_ = zwlr_layer_shell_v1_get_layer_surface(connection.layerShell, surface_,
                                                   capture.output().output,
                                                   ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, kNamespace);
    zwlr_layer_surface_v1_add_listener(layer_, &listener, this);
    zwlr_layer_surface_v1_set_anchor(
        layer_, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                    ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
    // Over panels too, and with every key to itself while the pick lasts.
    zwlr_layer_surface_v1_set_exclusive_zone(layer_, -1);
    zwlr_layer_surface_v1_set_keyboard_interactivity(
        layer_, ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_EXCLUSIVE);
    if (connection.viewporter != nullptr) {
        viewport_ = wp_viewporter_get_viewport(connection.viewporter, surface_);
    }

    loupeSurface_ = wl_compositor_create_surface(connection.compositor);
    loupeSub_ = wl_subcompositor_get_subsurface(connection.subcompositor, loupeSurface_, surface_);
    wl_subsurface_set_desync(loupeSub_);
    // The pointer goes through the loupe to the overlay, which alone follows it.
    wl_region* none = wl_compositor_create_region(connection.compositor);
    wl_surface_set_input_region(loupeSurface_, none);
    wl_region_destroy(none);
    if (connection.viewporter != nullptr) {
        loupeViewport_ = wp_viewporter_get_viewport(connection.viewporter, loupeSurface_);
    }
    wl_surface_commit(loupeSurface_);
    wl_surface_commit(surface_);
}

PickOverlay::~PickOverlay() {
    if (loupeViewport_ != nullptr) {
        wp_viewport_destroy(loupeViewport_);
    }
    wl_subsurface_destroy(loupeSub_);
    wl_surface_destroy(loupeSurface_);
    if (viewport_ != nullptr) {
        wp_viewport_destroy(viewport_);
    }
    zwlr_layer_surface_v1_destroy(layer_);
    wl_surface_destroy(surface_);
}

void PickOverlay::OnConfigure(void* data, zwlr_layer_surface_v1* layer, uint32_t serial,
                              uint32_t width, uint32_t height) {
    auto* self = static_cast<PickOverlay*>(data);
    zwlr_layer_surface_v1_ack_configure(layer, serial);
    const QSize logical(static_cast<int>(std::min(width, 1u << 15)),
                        static_cast<int>(std::min(height, 1u << 15)));
    if (self->shown_ && logical == self->logical_) {
        wl_surface_commit(self->surface_);
        return;
    }
    self->logical_ = logical;
    self->shown_ = true;
    const QSize device = self->capture_.shownSize();
    const int whole = WholeScale(device, logical);
    wl_surface_attach(self->surface_, self->capture_.buffer()->buffer(), 0, 0);
    // The copy lies as the output's own picture does: turned as the output turns it.
    wl_surface_set_buffer_transform(self->surface_, self->capture_.transform());
    if (whole > 0 || self->viewport_ == nullptr) {
        wl_surface_set_buffer_scale(self->surface_,
                                    whole > 0 ? whole : self->capture_.output().scale);
    } else {
        wl_surface_set_buffer_scale(self->surface_, 1);
        wp_viewport_set_destination(self->viewport_, logical.width(), logical.height());
    }
    wl_surface_damage_buffer(self->surface_, 0, 0, INT32_MAX, INT32_MAX);
    wl_surface_commit(self->surface_);
}

void PickOverlay::OnClosed(void* data, zwlr_layer_surface_v1*) {
    static_cast<PickOverlay*>(data)->closed_();
}

QRect PickOverlay::deviceRect() const {
    return {QPoint(0, 0), capture_.shownSize()};
}

qreal PickOverlay::scale() const {
    const QSize device = capture_.shownSize();
    return logical_.isEmpty() ? capture_.output().scale
                              : static_cast<qreal>(device.width()) / logical_.width();
}

QPoint PickOverlay::deviceAt(int fixedX, int fixedY) const {
    const QSize device = capture_.shownSize();
    const QSize logical = logical_.isEmpty() ? device : logical_;
    // Exact: a 1/256 of a logical pixel times device pixels per logical pixel, rounded down.
    const auto along = [](int fixed, int deviceLength, int logicalLength) {
        const long long scaled = static_cast<long long>(fixed) * deviceLength;
        const long long whole = 256LL * logicalLength;
        const long long at = scaled >= 0 ? scaled / whole : -((-scaled + whole - 1) / whole);
        return static_cast<int>(std::clamp<long long>(at, 0, deviceLength - 1));
    };
    return {along(fixedX, device.width(), logical.width()),
            along(fixedY, device.height(), logical.height())};
}

ShmBuffer* PickOverlay::freeLoupeBuffer(QSize size) {
    for (auto& b : loupeBuffers_) {
        if (!b->busy && b->image().size() == size) {
            return b.get();
        }
    }
    if (loupeBuffers_.size() >= kLoupeBuffers) {
        // Sizes change with the output under the pointer: let one of another size go.
        auto other = std::find_if(loupeBuffers_.begin(), loupeBuffers_.end(), [size](auto& b) {
            return !b->busy && b->image().size() != size;
        });
        if (other == loupeBuffers_.end()) {
            return nullptr;
        }
        loupeBuffers_.erase(other);
    }
    auto made = ShmBuffer::Create(connection_.shm, size, 4 * size.width(), WL_SHM_FORMAT_XRGB8888);
    if (!made) {
        return nullptr;
    }
    loupeBuffers_.push_back(std::move(made));
    return loupeBuffers_.back().get();
}

void PickOverlay::showLoupe(const QImage& picture, QPoint device) {
    ShmBuffer* b = freeLoupeBuffer(picture.size());
    if (b == nullptr || !shown_) {
        return; // the compositor holds every buffer: the next move draws it
    }
    {
        QPainter painter(&b->image());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        QImage plain = picture;
        plain.setDevicePixelRatio(1);
        painter.drawImage(0, 0, plain);
    }
    b->busy = true;
    const int whole = WholeScale(capture_.shownSize(), logical_);
    wl_surface_attach(loupeSurface_, b->buffer(), 0, 0);
    if (whole > 0 || loupeViewport_ == nullptr) {
        wl_surface_set_buffer_scale(loupeSurface_, whole > 0 ? whole : 1);
    } else {
        wl_surface_set_buffer_scale(loupeSurface_, 1);
        const QSizeF logical = QSizeF(picture.size()) / scale();
        wp_viewport_set_destination(loupeViewport_, qMax(1, qRound(logical.width())),
                                    qMax(1, qRound(logical.height())));
    }
    wl_surface_damage_buffer(loupeSurface_, 0, 0, INT32_MAX, INT32_MAX);
    wl_surface_commit(loupeSurface_);
    const QPoint at = LogicalFromDevice(device, QPoint(0, 0), scale());
    wl_subsurface_set_position(loupeSub_, at.x(), at.y());
    wl_surface_commit(surface_);
}

void PickOverlay::hideLoupe() {
    wl_surface_attach(loupeSurface_, nullptr, 0, 0);
    wl_surface_commit(loupeSurface_);
}

} // namespace desktop
