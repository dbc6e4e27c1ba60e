// Starts a program on the X server of DISPLAY and tells, as one line of JSON, how many
// milliseconds after the start its first window was mapped and first drawn to (the first
// damage the server reports on it), and when the program ended. Used by ./bench/run on the
// program's windows and on other color choosers alike, so that all are timed the same way.
// Usage: first_frame [--kill] -- PROGRAM [ARGS...]
//   --kill  ends the program (SIGTERM) once it has drawn; without it, waits for it to end.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <poll.h>
#include <set>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kTimeoutMs = 20000;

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

    // Every new top-level window gets a damage object at once, before it can be drawn to; the
    // first report on a mapped one is the first frame. Errors (input-only windows, windows
    // gone again) are skipped.
    std::set<xcb_window_t> mapped;
    std::optional<double> mapMs, frameMs;
    const int fd = xcb_get_file_descriptor(x);
    while (!frameMs && MsSince(start) < kTimeoutMs) {
        xcb_generic_event_t* event = xcb_poll_for_event(x);
        if (event == nullptr) {
            if (xcb_connection_has_error(x)) {
                break;
            }
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, 100);
            continue;
        }
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            xcb_damage_create(x, xcb_generate_id(x), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(x);
        } else if (type == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            mapped.insert(map->window);
            if (!mapMs) {
                mapMs = MsSince(start);
            }
        } else if (type == damageExtension->first_event + XCB_DAMAGE_NOTIFY) {
            const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            if (mapped.count(damage->drawable) != 0) {
                frameMs = MsSince(start);
            }
        }
        std::free(event);
    }

    if (options->kill || !frameMs) {
        kill(child, SIGTERM);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    const double exitMs = MsSince(start);
    xcb_disconnect(x);
    if (!frameMs) {
        std::fprintf(stderr, "first_frame: %s drew no window within %d ms\n", options->command[0],
                     kTimeoutMs);
        return 1;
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
