#include "desktop/x11_clipboard_fetch.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <poll.h>
#include <vector>
#include <xcb/xcb.h>

namespace desktop {

namespace {

using Clock = std::chrono::steady_clock;

struct FreeReply {
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

// Why waiting for the owner ended without the event waited for.
enum class Stop { None, TimeUp, Cancelled, Broken };

// What one ConvertSelection brought.
struct Transfer {
    enum class Status { Data, Refused, TooLong, Stopped } status = Status::Stopped;
    xcb_atom_t type = XCB_NONE;
    int format = 0;
    QByteArray bytes;
};

enum Atom { SelectionName, Targets, Incr, Property, AtomCount };

// An owner that answers no TARGETS is asked for its text by the usual names.
constexpr QByteArrayView kWithoutTargets[] = {kTextFormats[0], kLatin1TextFormat};

// A property name for each read of this process: an owner still sending for an ended read (INCR
// chunks, late answers) writes to a property no later read waits on, even where the server gave
// a later read's window the same id.
QByteArray FreshPropertyName() {
    static std::atomic<unsigned> reads{0};
    return "RGB_CLIPBOARD_READ_" + QByteArray::number(reads.fetch_add(1));
}

// The words of a GetProperty that hold more than a color's worth of bytes.
constexpr std::uint32_t kReadWords = std::uint32_t(kLongestColorBytes / 4 + 1);

class Session {
public:
    Session(xcb_connection_t* c, Clock::time_point deadline, int cancelFd)
        : c_(c), deadline_(deadline), cancelFd_(cancelFd) {}
    ~Session() { xcb_disconnect(c_); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool open(int screenNumber, Selection selection, ClipboardWant want);
    ClipboardFetch fetch();

private:
    template <typename Match> Reply<xcb_generic_event_t> waitFor(Match match);
    std::optional<xcb_timestamp_t> timestamp();
    Transfer transfer(xcb_atom_t target);
    Transfer readIncrementally();
    Reply<xcb_get_property_reply_t> takeProperty();
    ClipboardFetch stopped() const;

    xcb_connection_t* c_;
    Clock::time_point deadline_;
    int cancelFd_;
    Stop stop_ = Stop::None;
    xcb_window_t window_ = XCB_NONE;
    xcb_timestamp_t time_ = XCB_CURRENT_TIME;
    std::array<xcb_atom_t, AtomCount> atoms_{};
    // The formats wanted, best first, and their atoms.
    std::vector<QByteArrayView> formats_;
    std::vector<xcb_atom_t> formatAtoms_;
};

bool Session::open(int screenNumber, Selection selection, ClipboardWant want) {
    if (xcb_connection_has_error(c_) != 0) {
        return false;
    }
    formats_ = WantedFormats(want);
    const QByteArray property = FreshPropertyName();
    std::vector<QByteArrayView> names = {selection == Selection::Primary ? "PRIMARY" : "CLIPBOARD",
                                         "TARGETS", "INCR", property};
    names.insert(names.end(), formats_.begin(), formats_.end());
    std::vector<xcb_intern_atom_cookie_t> cookies;
    for (QByteArrayView name : names) {
        cookies.push_back(
            xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(name.size()), name.data()));
    }
    std::vector<xcb_atom_t> atoms;
    for (const xcb_intern_atom_cookie_t cookie : cookies) {
        const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c_, cookie, nullptr));
        if (!reply) {
            return false;
        }
        atoms.push_back(reply->atom);
    }
    std::copy_n(atoms.begin(), AtomCount, atoms_.begin());
    formatAtoms_.assign(atoms.begin() + AtomCount, atoms.end());
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(c_));
    for (int i = 0; i < screenNumber && screens.rem > 1; ++i) {
        xcb_screen_next(&screens);
    }
    if (screens.data == nullptr) {
        return false;
    }
    // Never mapped: it only receives the owner's answers.
    window_ = xcb_generate_id(c_);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screens.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    return true;
}

template <typename Match> Reply<xcb_generic_event_t> Session::waitFor(Match match) {
    xcb_flush(c_);
    for (;;) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
            Reply<xcb_generic_event_t> event(e);
            if (match(event.get())) {
                return event;
            }
        }
        if (xcb_connection_has_error(c_) != 0) {
            stop_ = Stop::Broken;
            return nullptr;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Clock::now());
        if (left.count() <= 0) {
            stop_ = Stop::TimeUp;
            return nullptr;
        }
        std::array<pollfd, 2> fds = {pollfd{xcb_get_file_descriptor(c_), POLLIN, 0},
                                     pollfd{cancelFd_, POLLIN, 0}};
        poll(fds.data(), cancelFd_ >= 0 ? 2 : 1, static_cast<int>(left.count()));
        if (cancelFd_ >= 0 && fds[1].revents != 0) {
            stop_ = Stop::Cancelled;
            return nullptr;
        }
    }
}

bool IsPropertyNews(const xcb_generic_event_t* e, xcb_window_t window, xcb_atom_t property) {
    if ((e->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
    return p->window == window && p->atom == property && p->state == XCB_PROPERTY_NEW_VALUE;
}

// ICCCM asks for the time of the event that caused the request, not CurrentTime: the server's
// time now, from an empty append to the window's own property.
std::optional<xcb_timestamp_t> Session::timestamp() {
    xcb_change_property(c_, XCB_PROP_MODE_APPEND, window_, atoms_[Property], XCB_ATOM_STRING, 8, 0,
                        nullptr);
    const auto event = waitFor([this](const xcb_generic_event_t* e) {
        return IsPropertyNews(e, window_, atoms_[Property]);
    });
    if (!event) {
        return std::nullopt;
    }
    return reinterpret_cast<const xcb_property_notify_event_t*>(event.get())->time;
}

Transfer Session::transfer(xcb_atom_t target) {
    xcb_convert_selection(c_, window_, atoms_[SelectionName], target, atoms_[Property], time_);
    const auto event = waitFor([this, target](const xcb_generic_event_t* e) {
        if ((e->response_type & 0x7F) != XCB_SELECTION_NOTIFY) {
            return false;
        }
        const auto* n = reinterpret_cast<const xcb_selection_notify_event_t*>(e);
        // A refusal names no property: then the time of the request tells it is this one's.
        const bool ours =
            n->property == atoms_[Property] ||
            (n->property == XCB_NONE && (n->time == time_ || n->time == XCB_CURRENT_TIME));
        return n->requestor == window_ && n->selection == atoms_[SelectionName] &&
               n->target == target && ours;
    });
    if (!event) {
        return {};
    }
    Transfer t;
    if (reinterpret_cast<const xcb_selection_notify_event_t*>(event.get())->property == XCB_NONE) {
        t.status = Transfer::Status::Refused;
        return t;
    }
    const Reply<xcb_get_property_reply_t> reply = takeProperty();
    if (!reply) {
        return {};
    }
    if (reply->type == atoms_[Incr]) {
        // The property is gone with this read: the owner now sends the data in chunks.
        return readIncrementally();
    }
    const int length = xcb_get_property_value_length(reply.get());
    if (reply->bytes_after > 0 || length > kLongestColorBytes) {
        t.status = Transfer::Status::TooLong;
        return t;
    }
    t.status = Transfer::Status::Data;
    t.type = reply->type;
    t.format = reply->format;
    t.bytes = QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())), length);
    return t;
}

// Reads the window's property, deleting it once read whole, up to more than a color's worth.
Reply<xcb_get_property_reply_t> Session::takeProperty() {
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c_,
                               xcb_get_property(c_, 1, window_, atoms_[Property],
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, kReadWords),
                               nullptr));
    if (!reply) {
        stop_ = Stop::Broken;
    }
    return reply;
}

Transfer Session::readIncrementally() {
    Transfer t;
    for (;;) {
        const auto event = waitFor([this](const xcb_generic_event_t* e) {
            return IsPropertyNews(e, window_, atoms_[Property]);
        });
        if (!event) {
            return {};
        }
        const Reply<xcb_get_property_reply_t> chunk = takeProperty();
        if (!chunk) {
            return {};
        }
        const int length = xcb_get_property_value_length(chunk.get());
        if (length == 0) {
            t.status = Transfer::Status::Data; // an empty chunk ends the transfer
            return t;
        }
        if (chunk->bytes_after > 0 || length > kLongestColorBytes - t.bytes.size()) {
            // Too long to be a color: the rest is not waited for.
            t.status = Transfer::Status::TooLong;
            return t;
        }
        t.type = chunk->type;
        t.format = chunk->format;
        t.bytes.append(static_cast<const char*>(xcb_get_property_value(chunk.get())), length);
    }
}

ClipboardFetch Session::stopped() const {
    ClipboardFetch f;
    f.outcome = stop_ == Stop::Cancelled ? ClipboardFetch::Outcome::Cancelled
                                         : ClipboardFetch::Outcome::NoAnswer;
    return f;
}

ClipboardFetch Session::fetch() {
    const Reply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        c_, xcb_get_selection_owner(c_, atoms_[SelectionName]), nullptr));
    if (!owner) {
        return stopped();
    }
    if (owner->owner == XCB_NONE) {
        return {ClipboardFetch::Outcome::NoOwner, {}, {}};
    }
    const std::optional<xcb_timestamp_t> now = timestamp();
    if (!now) {
        return stopped();
    }
    time_ = *now;

    std::vector<std::size_t> candidates; // indices into formats_
    const Transfer targets = transfer(atoms_[Targets]);
    if (targets.status == Transfer::Status::Stopped) {
        return stopped();
    }
    if (targets.status == Transfer::Status::Data && targets.format == 32) {
        const auto count = static_cast<std::size_t>(targets.bytes.size()) / sizeof(xcb_atom_t);
        std::vector<xcb_atom_t> offered(count);
        std::memcpy(offered.data(), targets.bytes.constData(), count * sizeof(xcb_atom_t));
        for (std::size_t i = 0; i < formats_.size(); ++i) {
            if (std::find(offered.begin(), offered.end(), formatAtoms_[i]) != offered.end()) {
                candidates.push_back(i);
            }
        }
    } else {
        for (std::size_t i = 0; i < formats_.size(); ++i) {
            if (std::find(std::begin(kWithoutTargets), std::end(kWithoutTargets), formats_[i]) !=
                std::end(kWithoutTargets)) {
                candidates.push_back(i);
            }
        }
    }

    for (const std::size_t i : candidates) {
        const Transfer data = transfer(formatAtoms_[i]);
        switch (data.status) {
        case Transfer::Status::Stopped:
            return stopped();
        case Transfer::Status::TooLong:
            return {ClipboardFetch::Outcome::TooLong, {}, {}};
        case Transfer::Status::Refused:
            continue;
        case Transfer::Status::Data:
            break;
        }
        // Color data that is no color leaves the text to be read.
        if (Usable(formats_[i], data.bytes)) {
            return {ClipboardFetch::Outcome::Read, formats_[i].toByteArray(), data.bytes};
        }
    }
    // The program answered, but with none of the formats wanted (an image, say).
    return {ClipboardFetch::Outcome::NoText, {}, {}};
}

} // namespace

ClipboardFetch FetchX11Clipboard(const QByteArray& display, Selection selection, ClipboardWant want,
                                 Clock::time_point deadline, int cancelFd) {
    int screenNumber = 0;
    Session session(xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screenNumber),
                    deadline, cancelFd);
    if (!session.open(screenNumber, selection, want)) {
        return {};
    }
    return session.fetch();
}

} // namespace desktop
