#include "desktop/wlr_picker.h"

#include "desktop/loupe_picture.h"
#include "desktop/loupe_placement.h"
#include "desktop/pick_keys.h"
#include "desktop/wlr_capture.h"
#include "desktop/wlr_connection.h"
#include "desktop/wlr_overlay.h"

#include <QSocketNotifier>
#include <QtMath>
#include <algorithm>
#include <linux/input-event-codes.h>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <wayland-cursor.h>
#include <xkbcommon/xkbcommon.h>

namespace desktop {

namespace {

constexpr int kCursorSize = 24; // logical pixels, where XCURSOR_SIZE does not say
const char* const kCursorNames[] = {"crosshair", "cross", "tcross", "left_ptr"};

QString Unreadable() {
    return WlrPicker::tr("The screen's pixels could not be read");
}

} // namespace

// The C callbacks of the seat, the pointer and the keyboard, passed on to the picker.
struct WlrPicker::Listeners {
    static void Enter(void* data, wl_pointer*, uint32_t serial, wl_surface* surface, wl_fixed_t x,
                      wl_fixed_t y) {
        static_cast<WlrPicker*>(data)->enter(surface, serial, x, y);
    }
    static void Leave(void*, wl_pointer*, uint32_t, wl_surface*) {}
    static void Motion(void* data, wl_pointer*, uint32_t, wl_fixed_t x, wl_fixed_t y) {
        static_cast<WlrPicker*>(data)->motion(x, y);
    }
    static void Button(void* data, wl_pointer*, uint32_t, uint32_t, uint32_t button,
                       uint32_t state) {
        static_cast<WlrPicker*>(data)->button(button, state == WL_POINTER_BUTTON_STATE_PRESSED);
    }
    static void Axis(void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) {}
    static void Frame(void*, wl_pointer*) {}
    static void AxisSource(void*, wl_pointer*, uint32_t) {}
    static void AxisStop(void*, wl_pointer*, uint32_t, uint32_t) {}
    static void AxisDiscrete(void*, wl_pointer*, uint32_t, int32_t) {}
    static void AxisValue120(void*, wl_pointer*, uint32_t, int32_t) {}

    static void Keymap(void* data, wl_keyboard*, uint32_t format, int32_t fd, uint32_t size) {
        if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1) {
            static_cast<WlrPicker*>(data)->loadKeymap(fd, size);
        }
        close(fd);
    }
    static void KeyEnter(void*, wl_keyboard*, uint32_t, wl_surface*, wl_array*) {}
    static void KeyLeave(void*, wl_keyboard*, uint32_t, wl_surface*) {}
    static void Key(void* data, wl_keyboard*, uint32_t, uint32_t, uint32_t key, uint32_t state) {
        static_cast<WlrPicker*>(data)->key(key, state == WL_KEYBOARD_KEY_STATE_PRESSED);
    }
    static void Modifiers(void* data, wl_keyboard*, uint32_t, uint32_t depressed, uint32_t latched,
                          uint32_t locked, uint32_t group) {
        auto* p = static_cast<WlrPicker*>(data);
        if (p->keyState_ != nullptr) {
            xkb_state_update_mask(p->keyState_, depressed, latched, locked, 0, 0, group);
        }
    }
    static void RepeatInfo(void* data, wl_keyboard*, int32_t rate, int32_t delay) {
        auto* p = static_cast<WlrPicker*>(data);
        p->repeatInterval_ = rate > 0 ? std::max(1, 1000 / rate) : 0;
        p->repeatDelay_ = std::max(delay, 0);
    }

    static constexpr wl_pointer_listener kPointer = {
        Enter, Leave,      Motion,   Button,       Axis,
        Frame, AxisSource, AxisStop, AxisDiscrete, AxisValue120};
    static constexpr wl_keyboard_listener kKeyboard = {Keymap, KeyEnter,  KeyLeave,
                                                       Key,    Modifiers, RepeatInfo};
};

WlrPicker::WlrPicker(std::unique_ptr<WlrConnection> connection, QObject* parent)
    : ScreenPicker(parent), connection_(std::move(connection)) {
    repeat_.setSingleShot(true);
    connect(&repeat_, &QTimer::timeout, this, [this] {
        if (active_ && repeatKey_ != 0 && repeatInterval_ > 0) {
            key(repeatKey_, true);
            repeat_.start(repeatInterval_);
        }
    });
}

WlrPicker::~WlrPicker() {
    release();
}

void WlrPicker::start() {
    if (active_) {
        return;
    }
    if (!connection_) {
        connection_ = WlrConnection::Open();
    }
    if (!connection_ || !connection_->canPick()) {
        connection_.reset();
        emit failed(Unreadable());
        return;
    }
    active_ = true;
    pending_ = Pending::None;
    current_ = nullptr;
    connection_->seatChanged = [this] {
        takeSeat();
    };
    takeSeat();
    for (const auto& output : connection_->outputs) {
        if (!output->mode.isEmpty()) {
            captures_.push_back(
                std::make_unique<OutputCapture>(*connection_, *output, [this] { onCaptured(); }));
        }
    }
    xkb_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    notifier_ =
        new QSocketNotifier(wl_display_get_fd(connection_->display), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &WlrPicker::pump);
    pump();
}

// The pointer and the keyboard, once the seat has them.
void WlrPicker::takeSeat() {
    const std::uint32_t caps = connection_->seatCapabilities;
    if ((caps & WL_SEAT_CAPABILITY_POINTER) != 0 && pointer_ == nullptr) {
        pointer_ = wl_seat_get_pointer(connection_->seat);
        wl_pointer_add_listener(pointer_, &Listeners::kPointer, this);
    }
    if ((caps & WL_SEAT_CAPABILITY_KEYBOARD) != 0 && keyboard_ == nullptr) {
        keyboard_ = wl_seat_get_keyboard(connection_->seat);
        wl_keyboard_add_listener(keyboard_, &Listeners::kKeyboard, this);
    }
}

// Reads what the compositor sent, without waiting, dispatches it and sends what it answered.
void WlrPicker::pump() {
    if (!connection_) {
        return;
    }
    wl_display* d = connection_->display;
    bool lost = false;
    while (!lost && wl_display_prepare_read(d) != 0) {
        lost = wl_display_dispatch_pending(d) < 0;
    }
    if (!lost) {
        wl_display_flush(d);
        pollfd fd{wl_display_get_fd(d), POLLIN, 0};
        if (poll(&fd, 1, 0) > 0) {
            lost = wl_display_read_events(d) < 0;
        } else {
            wl_display_cancel_read(d);
        }
    }
    lost = lost || wl_display_dispatch_pending(d) < 0;
    if (lost || wl_display_get_error(d) != 0) {
        finish([this] { emit failed(Unreadable()); });
        return;
    }
    wl_display_flush(d);
}

void WlrPicker::onCaptured() {
    if (!active_) {
        return;
    }
    const auto is = [](OutputCapture::State s) {
        return [s](const auto& c) {
            return c->state() == s;
        };
    };
    if (std::any_of(captures_.begin(), captures_.end(), is(OutputCapture::State::Failed))) {
        finish([this] { emit failed(Unreadable()); });
        return;
    }
    if (!overlays_.empty() ||
        !std::all_of(captures_.begin(), captures_.end(), is(OutputCapture::State::Ready))) {
        return;
    }
    for (const auto& capture : captures_) {
        overlays_.push_back(std::make_unique<PickOverlay>(*connection_, *capture, [this] {
            // The desktop took an overlay away: the pick cannot go on there.
            finish([this] { emit cancelled(); });
        }));
    }
    // The overlays have the keyboard, hidden from a screen reader as an X11 grab hides it.
    emit instructed(PickInstructions());
}

void WlrPicker::enter(wl_surface* surface, std::uint32_t serial, int x, int y) {
    const auto found = std::find_if(overlays_.begin(), overlays_.end(),
                                    [surface](const auto& o) { return o->surface() == surface; });
    if (!active_ || found == overlays_.end()) {
        return;
    }
    if (current_ != nullptr && current_ != found->get()) {
        current_->hideLoupe();
    }
    current_ = found->get();
    setCursor(serial);
    follow(current_->deviceAt(x, y));
}

void WlrPicker::motion(int x, int y) {
    if (active_ && current_ != nullptr) {
        follow(current_->deviceAt(x, y));
    }
}

void WlrPicker::setCursor(std::uint32_t serial) {
    const int scale = std::max(current_->capture().output().scale, 1);
    wl_cursor_theme*& theme = cursorThemes_[scale];
    if (theme == nullptr) {
        bool ok = false;
        const int size = qEnvironmentVariableIntValue("XCURSOR_SIZE", &ok);
        const QByteArray name = qgetenv("XCURSOR_THEME");
        theme = wl_cursor_theme_load(name.isEmpty() ? nullptr : name.constData(),
                                     (ok && size > 0 && size < 512 ? size : kCursorSize) * scale,
                                     connection_->shm);
    }
    wl_cursor* cursor = nullptr;
    for (const char* name : kCursorNames) {
        if (cursor == nullptr && theme != nullptr) {
            cursor = wl_cursor_theme_get_cursor(theme, name);
        }
    }
    if (cursor == nullptr || cursor->image_count == 0) {
        return;
    }
    wl_cursor_image* image = cursor->images[0];
    if (cursorSurface_ == nullptr) {
        cursorSurface_ = wl_compositor_create_surface(connection_->compositor);
    }
    wl_surface_set_buffer_scale(cursorSurface_, scale);
    wl_surface_attach(cursorSurface_, wl_cursor_image_get_buffer(image), 0, 0);
    wl_surface_damage_buffer(cursorSurface_, 0, 0, INT32_MAX, INT32_MAX);
    wl_surface_commit(cursorSurface_);
    wl_pointer_set_cursor(pointer_, serial, cursorSurface_,
                          static_cast<int32_t>(image->hotspot_x) / scale,
                          static_cast<int32_t>(image->hotspot_y) / scale);
}

void WlrPicker::button(std::uint32_t button, bool pressed) {
    if (!active_ || current_ == nullptr) {
        return;
    }
    // The pick ends on the release, so no window under the overlay gets a lone release.
    if (pressed && pending_ == Pending::None) {
        if (button == BTN_LEFT) {
            pressedColor_ = colorAt(at_);
            pending_ = Pending::Pick;
        } else if (button == BTN_RIGHT) {
            pending_ = Pending::Cancel;
        }
    } else if (!pressed && pending_ == Pending::Pick && button == BTN_LEFT) {
        pickAt(pressedColor_);
    } else if (!pressed && pending_ == Pending::Cancel && button == BTN_RIGHT) {
        finish([this] { emit cancelled(); });
    }
}

void WlrPicker::loadKeymap(int fd, std::uint32_t size) {
    void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (text == MAP_FAILED || xkb_ == nullptr) {
        return;
    }
    xkb_keymap* keymap = xkb_keymap_new_from_buffer(
        xkb_, static_cast<const char*>(text), strnlen(static_cast<const char*>(text), size),
        XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
    munmap(text, size);
    if (keymap == nullptr) {
        return;
    }
    xkb_state_unref(keyState_);
    xkb_keymap_unref(keymap_);
    keymap_ = keymap;
    keyState_ = xkb_state_new(keymap);
}

void WlrPicker::key(std::uint32_t key, bool pressed) {
    if (!pressed && key == repeatKey_) {
        repeatKey_ = 0;
        repeat_.stop();
    }
    if (!pressed || !active_ || keymap_ == nullptr || pending_ != Pending::None) {
        return;
    }
    // The key's first level, as on X11: Shift changes how far an arrow moves, not the key.
    const xkb_keycode_t code = key + 8; // evdev codes are xkb's less 8
    const xkb_keysym_t* syms = nullptr;
    const int n = xkb_keymap_key_get_syms_by_level(
        keymap_, code, xkb_state_key_get_layout(keyState_, code), 0, &syms);
    if (n == 1) {
        QPoint step;
        if (PickKeyOf(syms[0], false, &step) == PickKey::Move && repeatKey_ != key &&
            repeatInterval_ > 0) {
            repeatKey_ = key;
            repeat_.start(repeatDelay_);
        }
        onKey(syms[0]);
    }
}

void WlrPicker::onKey(std::uint32_t keysym) {
    QPoint ignored;
    if (PickKeyOf(keysym, false, &ignored) == PickKey::Cancel) {
        finish([this] { emit cancelled(); });
        return;
    }
    if (current_ == nullptr) {
        // No pointer on an overlay yet (a seat without one, say): the keys start at the middle
        // of the first output, once it shows.
        if (overlays_.empty()) {
            return;
        }
        current_ = overlays_.front().get();
        follow(current_->deviceRect().center());
    }
    const bool shift =
        keyState_ != nullptr &&
        xkb_state_mod_name_is_active(keyState_, XKB_MOD_NAME_SHIFT, XKB_STATE_MODS_EFFECTIVE) > 0;
    QPoint step;
    const PickKey action = PickKeyOf(keysym, shift, &step);
    switch (action) {
    case PickKey::AverageOne:
    case PickKey::AverageThree:
    case PickKey::AverageFive:
        AverageSize() = AverageSizeFor(action);
        follow(at_);
        break;
    case PickKey::Cancel: // told above
        break;
    case PickKey::Pick:
        pickAt(colorAt(at_));
        break;
    case PickKey::Move: {
        const QRect bounds = current_->deviceRect();
        follow(QPoint(std::clamp(at_.x() + step.x(), bounds.left(), bounds.right()),
                      std::clamp(at_.y() + step.y(), bounds.top(), bounds.bottom())));
        break;
    }
    case PickKey::Other:
        break;
    }
}

void WlrPicker::follow(QPoint device) {
    at_ = device;
    const int half = kLoupeCells / 2;
    QRect covered;
    const auto area = current_->capture().read(
        QRect(device - QPoint(half, half), QSize(kLoupeCells, kLoupeCells)), &covered);
    const QImage sample = LoupeSample(area.value_or(QImage()), covered.topLeft(), device);
    const qreal scale = current_->scale();
    const QImage picture = LoupePicture(sample, AverageSize(), scale);
    // Clear of every pixel it shows, so it never covers the one picked.
    const auto place = LoupePlacement(device, picture.size(), current_->deviceRect(),
                                      qCeil(kLoupeGap * scale), half);
    if (place) {
        current_->showLoupe(picture, *place);
    } else {
        current_->hideLoupe();
    }
    if (connection_) {
        wl_display_flush(connection_->display);
    }
    if (const auto shown = AverageColor(sample, CentreSquare(AverageSize()))) {
        emit hovered(*shown);
    }
}

std::optional<color::Rgb> WlrPicker::colorAt(QPoint device) const {
    // The mean of the chosen square, of those of its pixels that lie on the output.
    const auto area = current_->capture().read(AverageSquare(device), nullptr);
    return area ? AverageColor(*area, area->rect()) : std::nullopt;
}

void WlrPicker::pickAt(std::optional<color::Rgb> color) {
    if (color) {
        finish([this, c = *color] { emit picked(c); });
    } else {
        finish([this] { emit failed(Unreadable()); });
    }
}

void WlrPicker::release() {
    active_ = false;
    repeat_.stop();
    repeatKey_ = 0;
    delete notifier_;
    notifier_ = nullptr;
    current_ = nullptr;
    overlays_.clear();
    captures_.clear();
    if (cursorSurface_ != nullptr) {
        wl_surface_destroy(cursorSurface_);
        cursorSurface_ = nullptr;
    }
    for (auto& [scale, theme] : cursorThemes_) {
        if (theme != nullptr) {
            wl_cursor_theme_destroy(theme);
        }
    }
    cursorThemes_.clear();
    if (pointer_ != nullptr) {
        wl_pointer_release(pointer_);
        pointer_ = nullptr;
    }
    if (keyboard_ != nullptr) {
        wl_keyboard_release(keyboard_);
        keyboard_ = nullptr;
    }
    xkb_state_unref(keyState_);
    xkb_keymap_unref(keymap_);
    xkb_context_unref(xkb_);
    keyState_ = nullptr;
    keymap_ = nullptr;
    xkb_ = nullptr;
    // Closing the connection takes whatever it still showed off the screen.
    connection_.reset();
}

// Called from the connection's own events: the overlays go, and the outcome is told, from the
// event loop once they have returned, so a receiver that starts another pick finds them gone.
template <typename Emit> void WlrPicker::finish(Emit emitEnd) {
    if (!active_) {
        return;
    }
    active_ = false;
    QMetaObject::invokeMethod(
        this,
        [this, emitEnd, run = abandoned_] {
            if (run == abandoned_) {
                release();
                emitEnd();
            }
        },
        Qt::QueuedConnection);
}

void WlrPicker::abandon() {
    release();
    ++abandoned_;
}

} // namespace desktop
