// A program that owns the X clipboard and answers it as it is told, slow, hung and dying
// owners included, for the tests of reading the clipboard. It writes "owned" to stdout once it
// holds the selection (CLIPBOARD unless told) and ends when another program takes it.
// Usage: clipboard-owner MODE [TEXT] [DELAY_MS] [SELECTION]   (SELECTION: CLIPBOARD or PRIMARY)
//   prompt         answers TARGETS and the text at once
//   slow           answers the text DELAY_MS after it is asked
//   stall-targets  answers TARGETS, never the text
//   stall-silent   answers nothing
//   dead-targets   answers TARGETS, and ends when asked for the text
//   dead-silent    ends when first asked anything
//   incr           sends the text by INCR, one byte a chunk
//   incr-big       sends 10 MB of digits by INCR, 256 KiB a chunk
//   incr-long      sends 70,000 digits by INCR, 4 KiB a chunk
//   incr-dies      sends the first byte of the text by INCR, then ends
//   with-color     answers TARGETS, the text, and as application/x-color the color numbered
//                  DELAY_MS (red + 256 green + 65536 blue) in four 16-bit channels
//   with-nul       answers the text with a NUL after it, as UTF8_STRING
//   latin1-nul     offers only STRING and answers the text with a NUL after it
//   plain          offers only text/plain and answers the text in it
//   incr-slow      sends the text by INCR, two bytes a chunk, each DELAY_MS after the last was
//                  taken; every request is a transfer of its own, as long as it lasts
//   bad-color      answers TARGETS, the text, and as application/x-color 6 bytes, no color
//   no-targets     refuses TARGETS, as older programs do, and answers the text as UTF8_STRING
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <map>
#include <optional>
#include <poll.h>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

xcb_connection_t* c = nullptr;
std::string mode;
std::string text;
std::chrono::milliseconds delay{0};
xcb_atom_t clipboard, targets, incr, utf8, colorData, plainText;

xcb_atom_t Intern(const char* name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = r != nullptr ? r->atom : XCB_NONE;
    std::free(r);
    return atom;
}

void Notify(const xcb_selection_request_event_t& request, xcb_atom_t property) {
    xcb_selection_notify_event_t n{};
    n.response_type = XCB_SELECTION_NOTIFY;
    n.time = request.time;
    n.requestor = request.requestor;
    n.selection = request.selection;
    n.target = request.target;
    n.property = property;
    xcb_send_event(c, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<char*>(&n));
    xcb_flush(c);
}

void Put(xcb_window_t window, xcb_atom_t property, xcb_atom_t type, int format, std::size_t units,
         const void* data) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, property, type,
                        static_cast<std::uint8_t>(format), static_cast<std::uint32_t>(units), data);
}

// An INCR transfer under way: the bytes still to send to a requestor's property.
struct Incremental {
    std::string data;
    std::size_t sent = 0;
    std::size_t chunk = 1;
    int chunksSent = 0;
};
std::map<std::pair<xcb_window_t, xcb_atom_t>, Incremental> transfers;

// The transfers of incr-slow, oldest first: each sends its next chunk when its own is taken.
struct SlowTransfer {
    xcb_window_t window;
    xcb_atom_t property;
    std::string data;
    std::size_t sent = 0;
    std::optional<Clock::time_point> due; // when the next chunk goes
};
std::list<SlowTransfer> slowTransfers;

// Requests answered later, in slow mode.
std::vector<std::pair<Clock::time_point, xcb_selection_request_event_t>> later;

void SendText(const xcb_selection_request_event_t& r) {
    Put(r.requestor, r.property, utf8, 8, text.size(), text.data());
    Notify(r, r.property);
}

void StartIncremental(const xcb_selection_request_event_t& r, std::string data, std::size_t chunk) {
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, r.requestor, XCB_CW_EVENT_MASK, &events);
    const auto total = static_cast<std::uint32_t>(data.size());
    Put(r.requestor, r.property, incr, 32, 1, &total);
    if (mode == "incr-slow") {
        slowTransfers.push_back({r.requestor, r.property, std::move(data), 0, std::nullopt});
    } else {
        transfers[{r.requestor, r.property}] = Incremental{std::move(data), 0, chunk, 0};
    }
    Notify(r, r.property);
}

// The oldest slow transfer to that property with no chunk on its way takes the deletion.
void OnSlowChunkTaken(const xcb_property_notify_event_t& p) {
    for (SlowTransfer& t : slowTransfers) {
        if (t.window == p.window && t.property == p.atom && !t.due) {
            t.due = Clock::now() + delay;
            return;
        }
    }
}

// Sends the chunks due; gives how long until the next one is, or -1.
int SendSlowChunks() {
    int wait = -1;
    for (auto it = slowTransfers.begin(); it != slowTransfers.end();) {
        if (it->due && *it->due <= Clock::now()) {
            const std::size_t n = std::min<std::size_t>(2, it->data.size() - it->sent);
            Put(it->window, it->property, utf8, 8, n, it->data.data() + it->sent);
            it->sent += n;
            it->due.reset();
            if (n == 0) {
                it = slowTransfers.erase(it);
                continue;
            }
        } else if (it->due) {
            const auto ms = std::chrono::ceil<std::chrono::milliseconds>(*it->due - Clock::now());
            wait = wait < 0 ? int(ms.count()) : std::min(wait, int(ms.count()));
        }
        ++it;
    }
    return wait;
}

void OnRequest(const xcb_selection_request_event_t& r) {
    const bool asksTargets = r.target == targets;
    if (mode == "stall-silent" || (mode == "stall-targets" && !asksTargets)) {
        return;
    }
    if (mode == "dead-silent" || (mode == "dead-targets" && !asksTargets)) {
        std::exit(0);
    }
    const bool offersColor = mode == "with-color" || mode == "bad-color";
    if (asksTargets && mode == "no-targets") {
        Notify(r, XCB_NONE);
    } else if (asksTargets && (mode == "plain" || mode == "latin1-nul")) {
        const xcb_atom_t offered[] = {targets,
                                      mode == "plain" ? plainText : xcb_atom_t{XCB_ATOM_STRING}};
        Put(r.requestor, r.property, XCB_ATOM_ATOM, 32, 2, offered);
        Notify(r, r.property);
    } else if (asksTargets) {
        const xcb_atom_t offered[] = {targets, utf8, colorData};
        Put(r.requestor, r.property, XCB_ATOM_ATOM, 32, offersColor ? 3 : 2, offered);
        Notify(r, r.property);
    } else if (mode == "bad-color" && r.target == colorData) {
        Put(r.requestor, r.property, colorData, 8, 6, "xxxxxx");
        Notify(r, r.property);
    } else if (mode == "plain" && r.target == plainText) {
        Put(r.requestor, r.property, plainText, 8, text.size(), text.data());
        Notify(r, r.property);
    } else if (mode == "latin1-nul" && r.target == XCB_ATOM_STRING) {
        Put(r.requestor, r.property, XCB_ATOM_STRING, 8, text.size() + 1, text.c_str());
        Notify(r, r.property);
    } else if (mode == "with-nul" && r.target == utf8) {
        Put(r.requestor, r.property, utf8, 8, text.size() + 1, text.c_str());
        Notify(r, r.property);
    } else if (mode == "with-color" && r.target == colorData) {
        const auto number = static_cast<std::uint32_t>(delay.count());
        const std::uint16_t channels[] = {static_cast<std::uint16_t>((number & 0xFF) * 257),
                                          static_cast<std::uint16_t>((number >> 8 & 0xFF) * 257),
                                          static_cast<std::uint16_t>((number >> 16 & 0xFF) * 257),
                                          0xFFFF};
        Put(r.requestor, r.property, colorData, 16, 4, channels);
        Notify(r, r.property);
    } else if (r.target != utf8) {
        Notify(r, XCB_NONE);
    } else if (mode == "slow") {
        later.emplace_back(Clock::now() + delay, r);
    } else if (mode == "incr" || mode == "incr-dies" || mode == "incr-slow") {
        StartIncremental(r, text, 1);
    } else if (mode == "incr-big") {
        StartIncremental(r, std::string(10'000'000, '7'), 256 * 1024);
    } else if (mode == "incr-long") {
        StartIncremental(r, std::string(70'000, '7'), 4096);
    } else {
        SendText(r);
    }
}

// The requestor has taken the last chunk: the next one, or the empty chunk that ends it.
void OnPropertyDeleted(const xcb_property_notify_event_t& p) {
    if (mode == "incr-slow") {
        OnSlowChunkTaken(p);
        return;
    }
    const auto found = transfers.find({p.window, p.atom});
    if (found == transfers.end()) {
        return;
    }
    Incremental& t = found->second;
    if (mode == "incr-dies" && t.chunksSent == 1) {
        std::exit(0);
    }
    const std::size_t n = std::min(t.chunk, t.data.size() - t.sent);
    Put(p.window, p.atom, utf8, 8, n, t.data.data() + t.sent);
    xcb_flush(c);
    t.sent += n;
    ++t.chunksSent;
    if (n == 0) {
        transfers.erase(found);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: clipboard-owner MODE [TEXT] [DELAY_MS] [SELECTION]\n");
        return 2;
    }
    mode = argv[1];
    text = argc > 2 ? argv[2] : "";
    delay = std::chrono::milliseconds(argc > 3 ? std::atoi(argv[3]) : 0);
    c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c) != 0) {
        std::fprintf(stderr, "clipboard-owner: no X server\n");
        return 1;
    }
    clipboard = Intern(argc > 4 ? argv[4] : "CLIPBOARD");
    targets = Intern("TARGETS");
    incr = Intern("INCR");
    utf8 = Intern("UTF8_STRING");
    colorData = Intern("application/x-color");
    plainText = Intern("text/plain");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_set_selection_owner(c, window, clipboard, XCB_CURRENT_TIME);
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr);
    if (owner == nullptr || owner->owner != window) {
        std::fprintf(stderr, "clipboard-owner: could not take the clipboard\n");
        return 1;
    }
    std::free(owner);
    std::printf("owned\n");
    std::fflush(stdout);

    for (;;) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            switch (e->response_type & 0x7F) {
            case XCB_SELECTION_REQUEST:
                OnRequest(*reinterpret_cast<xcb_selection_request_event_t*>(e));
                break;
            case XCB_PROPERTY_NOTIFY: {
                const auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
                if (p->state == XCB_PROPERTY_DELETE) {
                    OnPropertyDeleted(*p);
                }
                break;
            }
            case XCB_SELECTION_CLEAR:
                return 0;
            }
            std::free(e);
        }
        if (xcb_connection_has_error(c) != 0) {
            return 1;
        }
        int wait = SendSlowChunks();
        for (auto it = later.begin(); it != later.end();) {
            if (it->first <= Clock::now()) {
                SendText(it->second);
                it = later.erase(it);
                continue;
            }
            const auto ms = std::chrono::ceil<std::chrono::milliseconds>(it->first - Clock::now());
            wait = wait < 0 ? int(ms.count()) : std::min(wait, int(ms.count()));
            ++it;
        }
        xcb_flush(c);
        pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
        if (poll(&p, 1, wait) < 0 && errno != EINTR) {
            return 1;
        }
    }
}
