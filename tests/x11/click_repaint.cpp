// Clicks at a point of the screen through XTEST and tells how many milliseconds after the
// press the screen was drawn to, through the DAMAGE extension: inside a given rectangle, or
// inside the first window mapped after the press (a menu). Prints the time, or "none" and
// exits with 1 when nothing was drawn within 5 s.
// Usage: click-repaint X Y BUTTON (WATCH_X WATCH_Y WATCH_W WATCH_H | --new-window)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kGiveUp = std::chrono::seconds(5);
// The screen counts as settled after the pointer's move once nothing is drawn for this long.
constexpr auto kSettled = std::chrono::milliseconds(150);

bool Intersects(const xcb_rectangle_t& a, const xcb_rectangle_t& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    const bool newWindow = argc == 5 && std::strcmp(argv[4], "--new-window") == 0;
    if (!newWindow && argc != 8) {
        std::fprintf(stderr, "usage: click-repaint X Y BUTTON (WX WY WW WH | --new-window)\n");
        return 2;
    }
    const auto x = static_cast<std::int16_t>(std::atoi(argv[1]));
    const auto y = static_cast<std::int16_t>(std::atoi(argv[2]));
    const auto button = static_cast<std::uint8_t>(std::atoi(argv[3]));
    std::optional<xcb_rectangle_t> watched;
    if (!newWindow) {
        watched = xcb_rectangle_t{static_cast<std::int16_t>(std::atoi(argv[4])),
                                  static_cast<std::int16_t>(std::atoi(argv[5])),
                                  static_cast<std::uint16_t>(std::atoi(argv[6])),
                                  static_cast<std::uint16_t>(std::atoi(argv[7]))};
    }

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c) != 0) {
        std::fprintf(stderr, "click-repaint: no X server\n");
        return 2;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (damage == nullptr || !damage->present) {
        std::fprintf(stderr, "click-repaint: the X server has no DAMAGE extension\n");
        return 2;
    }
    std::free(xcb_damage_query_version_reply(
        c, xcb_damage_query_version(c, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const std::uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &rootEvents);
    xcb_damage_create(c, xcb_generate_id(c), root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, x, y, 0);
    xcb_flush(c);

    // Whatever the move itself draws (a hover) comes before the click is timed.
    const int fd = xcb_get_file_descriptor(c);
    const Clock::time_point moved = Clock::now();
    Clock::time_point lastDrawn = moved;
    while (Clock::now() - lastDrawn < kSettled && Clock::now() - moved < kGiveUp) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            if ((e->response_type & 0x7F) == damage->first_event + XCB_DAMAGE_NOTIFY) {
                lastDrawn = Clock::now();
            }
            std::free(e);
        }
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 10);
    }

    xcb_test_fake_input(c, XCB_BUTTON_PRESS, button, XCB_CURRENT_TIME, root, 0, 0, 0);
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, button, XCB_CURRENT_TIME, root, 0, 0, 0);
    xcb_flush(c);
    const Clock::time_point pressed = Clock::now();
    std::map<xcb_window_t, xcb_rectangle_t> places;
    while (Clock::now() - pressed < kGiveUp) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            const std::uint8_t type = e->response_type & 0x7F;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* n = reinterpret_cast<xcb_create_notify_event_t*>(e);
                places[n->window] = {n->x, n->y, n->width, n->height};
            } else if (type == XCB_CONFIGURE_NOTIFY) {
                const auto* n = reinterpret_cast<xcb_configure_notify_event_t*>(e);
                places[n->window] = {n->x, n->y, n->width, n->height};
            } else if (type == XCB_MAP_NOTIFY && newWindow && !watched) {
                const auto* n = reinterpret_cast<xcb_map_notify_event_t*>(e);
                if (const auto place = places.find(n->window); place != places.end()) {
                    watched = place->second;
                } else if (auto* g =
                               xcb_get_geometry_reply(c, xcb_get_geometry(c, n->window), nullptr)) {
                    watched = xcb_rectangle_t{g->x, g->y, g->width, g->height};
                    std::free(g);
                }
            } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY && watched) {
                const auto* d = reinterpret_cast<xcb_damage_notify_event_t*>(e);
                if (Intersects(d->area, *watched)) {
                    std::printf("%.1f\n", MsSince(pressed));
                    std::free(e);
                    xcb_disconnect(c);
                    return 0;
                }
            }
            std::free(e);
        }
        if (xcb_connection_has_error(c) != 0) {
            break;
        }
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 10);
    }
    std::printf("none\n");
    xcb_disconnect(c);
    return 1;
}
