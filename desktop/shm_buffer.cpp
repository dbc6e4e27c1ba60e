#include "desktop/shm_buffer.h"

#include <QtNumeric>
#include <algorithm>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>
#include <wayland-client.h>

namespace desktop {

namespace {

// The image format that reads a wl_shm format's bytes as they lie, alpha left out.
QImage::Format ImageFormat(std::uint32_t format) {
    switch (format) {
    case WL_SHM_FORMAT_XRGB8888:
    case WL_SHM_FORMAT_ARGB8888:
        return QImage::Format_RGB32;
    case WL_SHM_FORMAT_XBGR8888:
    case WL_SHM_FORMAT_ABGR8888:
        return QImage::Format_RGBX8888;
    default:
        return QImage::Format_Invalid;
    }
}

void OnRelease(void* data, wl_buffer*) {
    static_cast<ShmBuffer*>(data)->busy = false;
}

const wl_buffer_listener kBufferListener = {OnRelease};

} // namespace

std::unique_ptr<ShmBuffer> ShmBuffer::Create(wl_shm* shm, QSize size, int stride,
                                             std::uint32_t format) {
    const QImage::Format imageFormat = ImageFormat(format);
    int length = 0;
    if (imageFormat == QImage::Format_Invalid || size.isEmpty() || stride < 4 * size.width() ||
        qMulOverflow(stride, size.height(), &length)) {
        return nullptr;
    }
    const int fd = memfd_create("rgb-pick", MFD_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    void* data = MAP_FAILED;
    if (ftruncate(fd, length) == 0) {
        data = mmap(nullptr, static_cast<std::size_t>(length), PROT_READ | PROT_WRITE, MAP_SHARED,
                    fd, 0);
    }
    if (data == MAP_FAILED) {
        close(fd);
        return nullptr;
    }
    std::unique_ptr<ShmBuffer> b(new ShmBuffer);
    b->data_ = data;
    b->length_ = static_cast<std::size_t>(length);
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, length);
    b->buffer_ = wl_shm_pool_create_buffer(pool, 0, size.width(), size.height(), stride, format);
    wl_shm_pool_destroy(pool);
    close(fd);
    wl_buffer_add_listener(b->buffer_, &kBufferListener, b.get());
    b->image_ = QImage(static_cast<uchar*>(data), size.width(), size.height(), stride, imageFormat);
    return b;
}

ShmBuffer::~ShmBuffer() {
    image_ = QImage();
    if (buffer_ != nullptr) {
        wl_buffer_destroy(buffer_);
    }
    if (data_ != nullptr) {
        munmap(data_, length_);
    }
}

void ShmBuffer::flipRows() {
    const auto rowBytes = static_cast<std::size_t>(image_.bytesPerLine());
    std::vector<uchar> row(rowBytes);
    for (int top = 0, bottom = image_.height() - 1; top < bottom; ++top, --bottom) {
        uchar* a = image_.scanLine(top);
        uchar* b = image_.scanLine(bottom);
        std::memcpy(row.data(), a, rowBytes);
        std::memcpy(a, b, rowBytes);
        std::memcpy(b, row.data(), rowBytes);
    }
}

} // namespace desktop
