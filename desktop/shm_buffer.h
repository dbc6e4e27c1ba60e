// A Wayland buffer in shared memory of the program's own, seen as a QImage: a screen copy is
// made into one, and the overlay and loupe of a pick are shown from them.
#pragma once

#include <QImage>
#include <QSize>
#include <cstdint>
#include <memory>

struct wl_buffer;
struct wl_shm;

namespace desktop {

class ShmBuffer {
public:
    // A buffer of `size` in `format` (wl_shm's) with rows `stride` bytes apart; nothing for a
    // format this code cannot read, a size out of range or a failed allocation.
    static std::unique_ptr<ShmBuffer> Create(wl_shm* shm, QSize size, int stride,
                                             std::uint32_t format);
    ~ShmBuffer();
    ShmBuffer(const ShmBuffer&) = delete;
    ShmBuffer& operator=(const ShmBuffer&) = delete;

    wl_buffer* buffer() const { return buffer_; }
    // The pixels, sharing the buffer's memory; opaque whatever the alpha channel says.
    QImage& image() { return image_; }
    // Whether the compositor still reads it: set on attaching, cleared on its release.
    bool busy = false;

    // Turns the rows upside down, for a copy the compositor made bottom row first.
    void flipRows();

private:
    ShmBuffer() = default;

    wl_buffer* buffer_ = nullptr;
    void* data_ = nullptr;
    std::size_t length_ = 0;
    QImage image_;
};

} // namespace desktop
