// One output's picture, copied once in device pixels when a pick starts (the screen frozen), and
// read as the user sees it: the copy lies in the output's own orientation, which the output's
// transform turns.
#pragma once

#include "desktop/shm_buffer.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <memory>
#include <optional>

struct zwlr_screencopy_frame_v1;

namespace desktop {

class WlrConnection;
struct WlrOutput;

// The size of a buffer of `buffer` pixels as an output of that transform (wl_output's) shows it.
QSize ShownSize(QSize buffer, int transform);

// The buffer pixel that an output of that transform shows at `shown`, the pixel's place on the
// output as the user sees it, `shownSize` across.
QPoint BufferPixel(QPoint shown, QSize shownSize, int transform);

class OutputCapture {
public:
    enum class State { Copying, Ready, Failed };

    // Starts the copy; `changed` is called once it is ready or has failed.
    OutputCapture(WlrConnection& connection, const WlrOutput& output,
                  std::function<void()> changed);
    ~OutputCapture();
    OutputCapture(const OutputCapture&) = delete;
    OutputCapture& operator=(const OutputCapture&) = delete;

    State state() const { return state_; }
    const WlrOutput& output() const { return output_; }
    ShmBuffer* buffer() const { return buffer_.get(); }
    // The picture's size in device pixels as the user sees it.
    QSize shownSize() const;
    int transform() const;

    // The part of `area` (device pixels as shown) that lies on the output, as an image, with
    // the rectangle it covers; nothing on an empty overlap.
    std::optional<QImage> read(QRect area, QRect* covered) const;

private:
    static void OnBuffer(void* data, zwlr_screencopy_frame_v1* frame, uint32_t format,
                         uint32_t width, uint32_t height, uint32_t stride);
    static void OnFlags(void* data, zwlr_screencopy_frame_v1* frame, uint32_t flags);
    static void OnReady(void* data, zwlr_screencopy_frame_v1* frame, uint32_t, uint32_t, uint32_t);
    static void OnFailed(void* data, zwlr_screencopy_frame_v1* frame);
    static void OnDamage(void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t, uint32_t);
    static void OnDmabuf(void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t);
    static void OnBufferDone(void* data, zwlr_screencopy_frame_v1* frame);
    void copy();
    void end(State state);

    WlrConnection& connection_;
    const WlrOutput& output_;
    std::function<void()> changed_;
    zwlr_screencopy_frame_v1* frame_ = nullptr;
    std::unique_ptr<ShmBuffer> buffer_;
    std::uint32_t format_ = 0;
    QSize size_;
    int stride_ = 0;
    bool offered_ = false;
    bool copying_ = false;
    bool yInverted_ = false;
    State state_ = State::Copying;
};

} // namespace desktop
