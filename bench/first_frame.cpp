// Starts a program on the X server of DISPLAY and tells, as one line of JSON, how many
// milliseconds after the start its first window was mapped and first drawn to (the first
// damage the server reports inside it), and when the program ended. Used by ./bench/run on the
// program's windows and on other color choosers alike, so that all are timed the same way.
// Usage: first_frame [--kill] -- PROGRAM [ARGS...]
//   --kill  ends the program (SIGTERM) once it has drawn; without it, waits for it to end.
// Exit code 3: the run could not be timed (worth repeating); 1: the program failed or drew
// nothing.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kTimeoutMs = 20000;
// Exit code for a run whose frame was seen too late to time; worth running again.
constexpr int kNotTimed = 3;

bool Intersects(const xcb_rectangle_t& a, const xcb_rectangle_t& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Options {
    bool kill = false;
    char** command = nullptr;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--kill") == 0) {
            options.kill = true;
        } else if (std::strcmp(argv[i], "--") == 0 && i + 1 < argc) {
            options.command = argv + i + 1;
            return options;
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: first_frame [--kill] -- PROGRAM [ARGS...]\n");
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t* x = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "first_frame: cannot connect to the X server\n");
        return 1;
    }
    const xcb_query_extension_reply_t* damageExtension = xcb_get_extension_data(x, &xcb_damage_id);
    if (damageExtension == nullptr || !damageExtension->present) {
        std::fprintf(stderr, "first_frame: the X server has no DAMAGE extension\n");
        return 1;
    }
    std::free(xcb_damage_query_version_reply(
        x, xcb_damage_query_version(x, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t selected =
        xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &rootEvents);
    if (std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error{
            xcb_request_check(x, selected), &std::free}) {
        std::fprintf(stderr, "first_frame: cannot watch the root window\n");
        return 1;
    }

    xcb_damage_create(x, xcb_generate_id(x), root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(x);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("first_frame: fork");
        return 1;
    }
    if (child == 0) {
        close(xcb_get_file_descriptor(x));
        execvp(options->command[0], options->command);
        std::perror("first_frame: exec");
        _exit(127);
    }

    // The root window's damage covers everything drawn on the screen; the first report that
    // touches a window mapped by then is the first frame. A damage object per new window
    // would miss a program that draws before the object is made.
    std::map<xcb_window_t, xcb_rectangle_t> places;
    std::vector<xcb_rectangle_t> mapped;
    std::optional<double> mapMs, frameMs;
    bool childEnded = false;
    const int fd = xcb_get_file_descriptor(x);
    int status = 0;
    bool draining = false;
    while (!frameMs && MsSince(start) < kTimeoutMs) {
        xcb_generic_event_t* event = xcb_poll_for_event(x);
        if (event == nullptr) {
            if (xcb_connection_has_error(x) || draining) {
                break;
            }
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 50) == 0 && waitpid(child, &status, WNOHANG) == child) {
                // Gone: one round trip brings in whatever the server still had to report.
                childEnded = true;
                std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
                draining = true;
            }
            continue;
        }
        const std::uint8_t type = event->response_type & 0x7f;
        // Places come from the events, not from asking the server: a program that ends right
        // after its first frame may have no window left by the time this reads its events.
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            places[created->window] = {created->x, created->y, created->width, created->height};
        } else if (type == XCB_CONFIGURE_NOTIFY) {
            const auto* configured = reinterpret_cast<xcb_configure_notify_event_t*>(event);
            places[configured->window] = {configured->x, configured->y, configured->width,
                                          configured->height};
        } else if (type == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (const auto place = places.find(map->window); place != places.end()) {
                mapped.push_back(place->second);
                if (!mapMs) {
                    mapMs = MsSince(start);
                }
            }
        } else if (type == damageExtension->first_event + XCB_DAMAGE_NOTIFY) {
            const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            for (const xcb_rectangle_t& window : mapped) {
                if (Intersects(damage->area, window)) {
                    frameMs = MsSince(start);
                }
            }
        }
        std::free(event);
    }

    if (!childEnded) {
        if (options->kill || !frameMs) {
            kill(child, SIGTERM);
        }
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    const double exitMs = MsSince(start);
    xcb_disconnect(x);
    if (!frameMs) {
        std::fprintf(stderr, "first_frame: %s drew no window within %d ms\n", options->command[0],
                     kTimeoutMs);
        return 1;
    }
    if (draining) {
        std::fprintf(stderr, "first_frame: %s ended before its frame was read; not timed\n",
                     options->command[0]);
        return kNotTimed;
    }
    const bool exitedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!options->kill && !exitedCleanly) {
        std::fprintf(stderr, "first_frame: %s failed\n", options->command[0]);
        return 1;
    }
    std::printf("{\"map_ms\": %.3f, \"frame_ms\": %.3f, \"exit_ms\": %.3f}\n", *mapMs, *frameMs,
                exitMs);
    return 0;
}
