#include "desktop/x11_screen.h"

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace desktop {

namespace {

struct FreeReply {
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

// A channel's value scaled to 0..255 from its mask, for masks of up to 16 bits.
int Channel(std::uint32_t pixel, std::uint32_t mask) {
    if (mask == 0) {
        return 0;
    }
    const int shift = __builtin_ctz(mask);
    const std::uint32_t max = mask >> shift;
    const std::uint32_t value = (pixel & mask) >> shift;
    return static_cast<int>((value * 255 + max / 2) / max);
}

bool MaskFits(std::uint32_t mask) {
    return mask != 0 && (mask >> __builtin_ctz(mask)) <= 0xFFFF;
}

} // namespace

std::optional<QImage> DecodeZPixmap(const std::uint8_t* data, std::size_t length, QSize size,
                                    const PixelLayout& layout) {
    const int bpp = layout.bitsPerPixel;
    if ((bpp != 16 && bpp != 24 && bpp != 32) || layout.scanlinePad <= 0 ||
        layout.scanlinePad % 8 != 0 || size.isEmpty() || size.width() > 0x4000 ||
        size.height() > 0x4000 || !MaskFits(layout.redMask) || !MaskFits(layout.greenMask) ||
        !MaskFits(layout.blueMask)) {
        return std::nullopt;
    }
    const std::size_t pad = static_cast<std::size_t>(layout.scanlinePad);
    const std::size_t rowBits = static_cast<std::size_t>(size.width()) * bpp;
    const std::size_t stride = (rowBits + pad - 1) / pad * pad / 8;
    if (length / stride < static_cast<std::size_t>(size.height())) {
        return std::nullopt;
    }
    const std::size_t bytes = static_cast<std::size_t>(bpp / 8);
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        const std::uint8_t* row = data + stride * static_cast<std::size_t>(y);
        for (int x = 0; x < size.width(); ++x) {
            const std::uint8_t* p = row + bytes * static_cast<std::size_t>(x);
            std::uint32_t pixel = 0;
            for (std::size_t i = 0; i < bytes; ++i) {
                const std::size_t shift = 8 * (layout.lsbFirst ? i : bytes - 1 - i);
                pixel |= static_cast<std::uint32_t>(p[i]) << shift;
            }
            image.setPixel(x, y,
                           qRgb(Channel(pixel, layout.redMask), Channel(pixel, layout.greenMask),
                                Channel(pixel, layout.blueMask)));
        }
    }
    return image;
}

std::optional<X11Screen> X11Screen::Open(xcb_connection_t* connection) {
    if (connection == nullptr || xcb_connection_has_error(connection) != 0) {
        return std::nullopt;
    }
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    if (screen == nullptr) {
        return std::nullopt;
    }
    X11Screen result;
    result.connection_ = connection;
    result.root_ = screen->root;
    result.bounds_ = QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    result.layout_.lsbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;

    bool haveFormat = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem > 0; xcb_format_next(&f)) {
        if (f.data->depth == screen->root_depth) {
            result.layout_.bitsPerPixel = f.data->bits_per_pixel;
            result.layout_.scanlinePad = f.data->scanline_pad;
            haveFormat = true;
        }
    }
    bool haveVisual = false;
    for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem > 0 && !haveVisual;
         xcb_depth_next(&d)) {
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem > 0; xcb_visualtype_next(&v)) {
            if (v.data->visual_id == screen->root_visual) {
                result.layout_.redMask = v.data->red_mask;
                result.layout_.greenMask = v.data->green_mask;
                result.layout_.blueMask = v.data->blue_mask;
                haveVisual = true;
                break;
            }
        }
    }
    if (!haveFormat || !haveVisual) {
        return std::nullopt;
    }
    return result;
}

std::optional<QImage> X11Screen::read(QRect area, QRect* covered) const {
    const QRect part = area.intersected(bounds_);
    if (part.isEmpty()) {
        return std::nullopt;
    }
    const auto cookie =
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, static_cast<int16_t>(part.x()),
                      static_cast<int16_t>(part.y()), static_cast<uint16_t>(part.width()),
                      static_cast<uint16_t>(part.height()), ~0U);
    const Reply<xcb_get_image_reply_t> reply(xcb_get_image_reply(connection_, cookie, nullptr));
    if (!reply) {
        return std::nullopt;
    }
    const int length = xcb_get_image_data_length(reply.get());
    auto image = DecodeZPixmap(xcb_get_image_data(reply.get()),
                               static_cast<std::size_t>(std::max(length, 0)), part.size(), layout_);
    if (image && covered != nullptr) {
        *covered = part;
    }
    return image;
}

std::optional<QPoint> X11Screen::pointer() const {
    const Reply<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, root_), nullptr));
    if (!reply || reply->same_screen == 0) {
        return std::nullopt;
    }
    return QPoint(reply->root_x, reply->root_y);
}

} // namespace desktop
