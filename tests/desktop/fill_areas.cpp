// Paints areas of a real X screen in known colors, in device pixels, for the real-X pick test:
//   fill-areas X,Y,W,H,COLOR ...
// COLOR is RRGGBB for a solid area, "ramp": the pixel at (x, y) of the area has red x % 256,
// green y % 256 and blue 0x5A, "checker": white where x + y is even, black elsewhere, or
// "pattern": red x % 256, green y % 256 and blue 40 where x + y is even, 200 elsewhere (the Wayland
// test's pattern of distinct pixels, tests/wayland/wl_pattern.cpp). Prints one
// line with the windows' ids once they show, then stays until it is ended.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace {

constexpr std::uint32_t kRampBlue = 0x5A;

struct Area {
    int x, y, w, h;
    std::string color;
};

bool Parse(const char* text, Area* area) {
    char color[16] = {};
    return std::sscanf(text, "%d,%d,%d,%d,%15s", &area->x, &area->y, &area->w, &area->h, color) ==
               5 &&
           area->w > 0 && area->h > 0 && (area->color = color, true);
}

std::uint32_t PatternPixel(const std::string& pattern, int x, int y) {
    if (pattern == "checker") {
        return (x + y) % 2 == 0 ? 0xFFFFFFU : 0;
    }
    if (pattern == "pattern") {
        return (static_cast<std::uint32_t>(x % 256) << 16) |
               (static_cast<std::uint32_t>(y % 256) << 8) | ((x + y) % 2 == 0 ? 40U : 200U);
    }
    return (static_cast<std::uint32_t>(x % 256) << 16) |
           (static_cast<std::uint32_t>(y % 256) << 8) | kRampBlue;
}

// A pattern as the window's background, so the server repaints it at once whenever it shows
// again.
xcb_pixmap_t PatternPixmap(xcb_connection_t* c, const xcb_screen_t* s, const Area& a) {
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, s->root_depth, pixmap, s->root, a.w, a.h);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, pixmap, 0, nullptr);
    std::vector<std::uint32_t> row(static_cast<std::size_t>(a.w));
    for (int y = 0; y < a.h; ++y) {
        for (int x = 0; x < a.w; ++x) {
            row[x] = PatternPixel(a.color, x, y);
        }
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, a.w, 1, 0, y, 0, s->root_depth,
                      a.w * 4, reinterpret_cast<const std::uint8_t*>(row.data()));
    }
    xcb_free_gc(c, gc);
    return pixmap;
}

} // namespace

int main(int argc, char** argv) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c) != 0) {
        std::fprintf(stderr, "fill-areas: no X server\n");
        return 1;
    }
    const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (s->root_depth != 24) {
        std::fprintf(stderr, "fill-areas: wants a 24-bit screen\n");
        return 1;
    }
    std::string ids;
    for (int i = 1; i < argc; ++i) {
        Area a;
        if (!Parse(argv[i], &a)) {
            std::fprintf(stderr, "usage: fill-areas X,Y,W,H,RRGGBB|ramp|checker|pattern ...\n");
            return 2;
        }
        const xcb_window_t w = xcb_generate_id(c);
        std::uint32_t values[2] = {0, 1};
        std::uint32_t mask = XCB_CW_OVERRIDE_REDIRECT;
        if (a.color == "ramp" || a.color == "checker" || a.color == "pattern") {
            values[0] = PatternPixmap(c, s, a);
            mask |= XCB_CW_BACK_PIXMAP;
        } else {
            values[0] = static_cast<std::uint32_t>(std::strtoul(a.color.c_str(), nullptr, 16));
            mask |= XCB_CW_BACK_PIXEL;
        }
        xcb_create_window(c, s->root_depth, w, s->root, a.x, a.y, a.w, a.h, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, s->root_visual, mask, values);
        xcb_map_window(c, w);
        if (!ids.empty()) {
            ids += ' ';
        }
        ids += std::to_string(w);
    }
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    std::printf("%s\n", ids.c_str());
    std::fflush(stdout);
    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        std::free(e);
    }
    return 0;
}
