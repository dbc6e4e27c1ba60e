#include "desktop/wlr_capture.h"

#include "desktop/wlr_connection.h"

#include <wayland-client.h>
#include <wlr-screencopy-unstable-v1-client-protocol.h>

namespace desktop {

namespace {

bool Turned(int transform) {
    return transform % 2 == 1; // 90, 270 and their flipped kin
}

} // namespace

QSize ShownSize(QSize buffer, int transform) {
    return Turned(transform) ? buffer.transposed() : buffer;
}

QPoint BufferPixel(QPoint shown, QSize shownSize, int transform) {
    const int x = shown.x();
    const int y = shown.y();
    const int xr = shownSize.width() - 1 - x; // counted from the other edge
    const int yr = shownSize.height() - 1 - y;
    switch (transform) {
    case WL_OUTPUT_TRANSFORM_90:
        return {y, xr};
    case WL_OUTPUT_TRANSFORM_180:
        return {xr, yr};
    case WL_OUTPUT_TRANSFORM_270:
        return {yr, x};
    case WL_OUTPUT_TRANSFORM_FLIPPED:
        return {xr, y};
    case WL_OUTPUT_TRANSFORM_FLIPPED_90:
        return {y, x};
    case WL_OUTPUT_TRANSFORM_FLIPPED_180:
        return {x, yr};
    case WL_OUTPUT_TRANSFORM_FLIPPED_270:
        return {yr, xr};
    default:
        return shown;
    }
}

OutputCapture::OutputCapture(WlrConnection& connection, const WlrOutput& output,
                             std::function<void()> changed)
    : connection_(connection), output_(output), changed_(std::move(changed)) {
    static const zwlr_screencopy_frame_v1_listener listener = {
        OnBuffer, OnFlags, OnReady, OnFailed, OnDamage, OnDmabuf, OnBufferDone};
    // The pointer left out: the picture is of what lies under it.
    frame_ = zwlr_screencopy_manager_v1_capture_output(connection.screencopy, 0, output.output);
    zwlr_screencopy_frame_v1_add_listener(frame_, &listener, this);
}

OutputCapture::~OutputCapture() {
    if (frame_ != nullptr) {
        zwlr_screencopy_frame_v1_destroy(frame_);
    }
}

QSize OutputCapture::shownSize() const {
    return ShownSize(size_, output_.transform);
}

int OutputCapture::transform() const {
    return output_.transform;
}

void OutputCapture::OnBuffer(void* data, zwlr_screencopy_frame_v1* frame, uint32_t format,
                             uint32_t width, uint32_t height, uint32_t stride) {
    auto* self = static_cast<OutputCapture*>(data);
    if (self->offered_) {
        return;
    }
    self->offered_ = true;
    self->format_ = format;
    self->size_ =
        QSize(static_cast<int>(qMin(width, 1u << 15)), static_cast<int>(qMin(height, 1u << 15)));
    self->stride_ = static_cast<int>(qMin(stride, 1u << 17));
    // Before version 3 no buffer_done follows: the one buffer offered is the one.
    if (zwlr_screencopy_frame_v1_get_version(frame) < 3) {
        self->copy();
    }
}

void OutputCapture::OnFlags(void* data, zwlr_screencopy_frame_v1*, uint32_t flags) {
    static_cast<OutputCapture*>(data)->yInverted_ =
        (flags & ZWLR_SCREENCOPY_FRAME_V1_FLAGS_Y_INVERT) != 0;
}

void OutputCapture::OnReady(void* data, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t) {
    auto* self = static_cast<OutputCapture*>(data);
    if (self->yInverted_) {
        self->buffer_->flipRows();
    }
    self->end(State::Ready);
}

void OutputCapture::OnFailed(void* data, zwlr_screencopy_frame_v1*) {
    static_cast<OutputCapture*>(data)->end(State::Failed);
}

void OutputCapture::OnDamage(void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t,
                             uint32_t) {}

void OutputCapture::OnDmabuf(void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t) {}

void OutputCapture::OnBufferDone(void* data, zwlr_screencopy_frame_v1*) {
    static_cast<OutputCapture*>(data)->copy();
}

void OutputCapture::copy() {
    if (copying_ || state_ != State::Copying) {
        return;
    }
    buffer_ = offered_ ? ShmBuffer::Create(connection_.shm, size_, stride_, format_) : nullptr;
    if (!buffer_) {
        end(State::Failed);
        return;
    }
    copying_ = true;
    zwlr_screencopy_frame_v1_copy(frame_, buffer_->buffer());
}

void OutputCapture::end(State state) {
    if (state_ != State::Copying) {
        return;
    }
    state_ = state;
    zwlr_screencopy_frame_v1_destroy(frame_);
    frame_ = nullptr;
    if (state == State::Failed) {
        buffer_.reset();
    }
    changed_();
}

std::optional<QImage> OutputCapture::read(QRect area, QRect* covered) const {
    const QSize shown = shownSize();
    const QRect on = area.intersected(QRect(QPoint(0, 0), shown));
    if (covered != nullptr) {
        *covered = on;
    }
    if (state_ != State::Ready || on.isEmpty()) {
        return std::nullopt;
    }
    const QImage& source = buffer_->image();
    QImage image(on.size(), QImage::Format_RGB32);
    for (int y = 0; y < on.height(); ++y) {
        for (int x = 0; x < on.width(); ++x) {
            const QPoint at = BufferPixel(on.topLeft() + QPoint(x, y), shown, output_.transform);
            image.setPixel(x, y, source.pixel(at) | 0xFF000000U);
        }
    }
    return image;
}

} // namespace desktop
