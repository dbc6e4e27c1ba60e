// Reading pixels of an X screen's root window in device pixels, whatever windows show there.
#pragma once

#include <QImage>
#include <QRect>
#include <cstddef>
#include <cstdint>
#include <optional>

struct xcb_connection_t;

namespace desktop {

// How the server lays out a pixel of the root window's visual in a ZPixmap image.
struct PixelLayout {
    int bitsPerPixel = 32;
    int scanlinePad = 32;
    bool lsbFirst = true;
    std::uint32_t redMask = 0xFF0000;
    std::uint32_t greenMask = 0xFF00;
    std::uint32_t blueMask = 0xFF;
};

// The pixels of a ZPixmap reply as an RGB32 image; nothing when the data is too short for the
// size or the layout is one this reader does not know.
std::optional<QImage> DecodeZPixmap(const std::uint8_t* data, std::size_t length, QSize size,
                                    const PixelLayout& layout);

class X11Screen {
public:
    // The connection's first screen; nothing when its root visual cannot be read.
    static std::optional<X11Screen> Open(xcb_connection_t* connection);

    xcb_connection_t* connection() const { return connection_; }
    std::uint32_t root() const { return root_; }
    QRect bounds() const { return bounds_; }

    // The part of `area` that lies on the root window, with the rectangle it covers; nothing on
    // an empty overlap or a failed read.
    std::optional<QImage> read(QRect area, QRect* covered) const;
    std::optional<QPoint> pointer() const;

private:
    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
    QRect bounds_;
    PixelLayout layout_;
};

} // namespace desktop
