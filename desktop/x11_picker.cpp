#include "desktop/x11_picker.h"

#include "desktop/loupe.h"
#include "desktop/loupe_picture.h"
#include "desktop/loupe_placement.h"
#include "desktop/pick_keys.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace desktop {

namespace {

constexpr std::uint16_t kCrossGlyph = 34; // the cursor font's crosshair

constexpr std::uint8_t kLeftButton = 1;
constexpr std::uint8_t kRightButton = 3;

xcb_connection_t* XcbConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

// The screen that shows a device position, with that screen's device rectangle.
QScreen* ScreenAt(QPoint device, QRect* deviceRect) {
    QScreen* found = QGuiApplication::primaryScreen();
    for (QScreen* s : QGuiApplication::screens()) {
        const QRect geometry = s->geometry();
        const QSize size(qCeil(geometry.width() * s->devicePixelRatio()),
                         qCeil(geometry.height() * s->devicePixelRatio()));
        const QRect rect(geometry.topLeft(), size);
        if (rect.contains(device)) {
            *deviceRect = rect;
            return s;
        }
        if (s == found) {
            *deviceRect = rect;
        }
    }
    return found;
}

} // namespace

X11Picker::X11Picker(QWidget* window, QObject* parent) : ScreenPicker(parent), window_(window) {}

X11Picker::~X11Picker() {
    if (active_) {
        release();
    }
}

void X11Picker::start() {
    if (active_) {
        return;
    }
    screen_ = X11Screen::Open(XcbConnection());
    if (!screen_) {
        emit failed(tr("Picking from the screen needs an X server or the desktop portal"));
        return;
    }
    xcb_connection_t* c = screen_->connection();
    std::uint32_t grabWindow = screen_->root();
    QWidget* top = window_ ? window_->window() : nullptr;
    if (top != nullptr && top->isVisible() && top->windowHandle() != nullptr) {
        auto* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
        if (focus != nullptr && focus->focus == static_cast<std::uint32_t>(top->winId())) {
            grabWindow = focus->focus;
        }
        std::free(focus);
    }
    if (!grab(grabWindow)) {
        emit failed(tr("Another program holds the pointer or the keyboard; try again"));
        return;
    }
    active_ = true;
    wasActiveApp_ = QGuiApplication::applicationState() == Qt::ApplicationActive;
    pending_ = Pending::None;
    loadKeyboardMap();
    QCoreApplication::instance()->installNativeEventFilter(this);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState s) {
                // Another window took the focus: the pick has lost its hold on the keyboard.
                if (active_ && wasActiveApp_ && s != Qt::ApplicationActive) {
                    finish([this] { emit cancelled(); });
                }
            });
    loupe_ = std::make_unique<Loupe>();
    emit instructed(PickInstructions());
    follow(screen_->pointer().value_or(screen_->bounds().center()));
}

bool X11Picker::grab(std::uint32_t grabWindow) {
    xcb_connection_t* c = screen_->connection();
    const xcb_font_t font = xcb_generate_id(c);
    const char name[] = "cursor";
    xcb_open_font(c, font, std::strlen(name), name);
    cursor_ = xcb_generate_id(c);
    xcb_create_glyph_cursor(c, cursor_, font, font, kCrossGlyph, kCrossGlyph + 1, 0, 0, 0, 0xFFFF,
                            0xFFFF, 0xFFFF);
    xcb_close_font(c, font);

    const std::uint16_t mask =
        XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION;
    auto* pointer = xcb_grab_pointer_reply(
        c,
        xcb_grab_pointer(c, 0, grabWindow, mask, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE,
                         cursor_, XCB_CURRENT_TIME),
        nullptr);
    const bool pointerHeld = pointer != nullptr && pointer->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(pointer);
    const xcb_grab_keyboard_cookie_t keyboardGrab = xcb_grab_keyboard(
        c, 0, grabWindow, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    grabSequence_ = keyboardGrab.sequence;
    auto* keyboard = xcb_grab_keyboard_reply(c, keyboardGrab, nullptr);
    const bool keyboardHeld = keyboard != nullptr && keyboard->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(keyboard);
    if (pointerHeld && keyboardHeld) {
        return true;
    }
    xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
    xcb_free_cursor(c, cursor_);
    xcb_flush(c);
    return false;
}

void X11Picker::loadKeyboardMap() {
    xcb_connection_t* c = screen_->connection();
    const xcb_setup_t* setup = xcb_get_setup(c);
    firstKeycode_ = setup->min_keycode;
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto* reply = xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<std::uint8_t>(count)),
        nullptr);
    keysyms_.clear();
    keysymsPerKeycode_ = 0;
    if (reply != nullptr) {
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
        const int n = xcb_get_keyboard_mapping_keysyms_length(reply);
        keysyms_.assign(syms, syms + std::max(n, 0));
        keysymsPerKeycode_ = reply->keysyms_per_keycode;
    }
    std::free(reply);
}

std::uint32_t X11Picker::keysymOf(std::uint8_t keycode) const {
    const std::size_t index = static_cast<std::size_t>(keycode - firstKeycode_) *
                              static_cast<std::size_t>(keysymsPerKeycode_);
    return keycode >= firstKeycode_ && index < keysyms_.size() ? keysyms_[index] : 0;
}

bool X11Picker::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (!active_ || eventType != "xcb_generic_event_t") {
        return false;
    }
    auto* event = static_cast<xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7F) {
    case XCB_MOTION_NOTIFY: {
        auto* motion = reinterpret_cast<xcb_motion_notify_event_t*>(event);
        follow({motion->root_x, motion->root_y});
        return true;
    }
    case XCB_BUTTON_PRESS: {
        auto* press = reinterpret_cast<xcb_button_press_event_t*>(event);
        if (pending_ == Pending::None && press->detail == kLeftButton) {
            pointer_ = {press->root_x, press->root_y};
            pressedColor_ = colorAt(pointer_);
            pending_ = Pending::Pick;
        } else if (pending_ == Pending::None && press->detail == kRightButton) {
            pending_ = Pending::Cancel;
        }
        return true;
    }
    case XCB_BUTTON_RELEASE: {
        auto* up = reinterpret_cast<xcb_button_release_event_t*>(event);
        if ((pending_ == Pending::Pick && up->detail == kLeftButton) ||
            (pending_ == Pending::Cancel && up->detail == kRightButton)) {
            if (pending_ == Pending::Cancel) {
                finish([this] { emit cancelled(); });
            } else if (const auto color = pressedColor_) {
                finish([this, c = *color] { emit picked(c); });
            } else {
                finish([this] { emit failed(tr("The screen's pixels could not be read")); });
            }
        }
        return true;
    }
    case XCB_KEY_PRESS: {
        auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
        if (pending_ == Pending::None) {
            onKey(keysymOf(key->detail), (key->state & XCB_MOD_MASK_SHIFT) != 0);
        }
        return true;
    }
    case XCB_KEY_RELEASE:
        return true;
    case XCB_ENTER_NOTIFY:
    case XCB_LEAVE_NOTIFY:
        // The crossing the grab itself makes: the window under the pointer has not been left.
        return reinterpret_cast<xcb_enter_notify_event_t*>(event)->mode == XCB_NOTIFY_MODE_GRAB;
    case XCB_FOCUS_IN:
    case XCB_FOCUS_OUT:
        if (reinterpret_cast<xcb_focus_in_event_t*>(event)->mode == XCB_NOTIFY_MODE_UNGRAB &&
            event->full_sequence > grabSequence_) {
            finish([this] { emit cancelled(); });
        }
        return false;
    default:
        return false;
    }
}

bool X11Picker::onKey(std::uint32_t keysym, bool shift) {
    QPoint step;
    const PickKey key = PickKeyOf(keysym, shift, &step);
    switch (key) {
    case PickKey::AverageOne:
    case PickKey::AverageThree:
    case PickKey::AverageFive:
        AverageSize() = AverageSizeFor(key);
        follow(pointer_);
        return true;
    case PickKey::Cancel:
        finish([this] { emit cancelled(); });
        return true;
    case PickKey::Pick:
        if (const auto color = colorAt(pointer_)) {
            finish([this, c = *color] { emit picked(c); });
        } else {
            finish([this] { emit failed(tr("The screen's pixels could not be read")); });
        }
        return true;
    case PickKey::Move:
        moveBy(step.x(), step.y());
        return true;
    case PickKey::Other:
        return false;
    }
    return false;
}

void X11Picker::moveBy(int dx, int dy) {
    const QRect bounds = screen_->bounds();
    const QPoint to(std::clamp(pointer_.x() + dx, bounds.left(), bounds.right()),
                    std::clamp(pointer_.y() + dy, bounds.top(), bounds.bottom()));
    xcb_connection_t* c = screen_->connection();
    xcb_warp_pointer(c, XCB_NONE, screen_->root(), 0, 0, 0, 0, static_cast<std::int16_t>(to.x()),
                     static_cast<std::int16_t>(to.y()));
    xcb_flush(c);
    follow(to);
}

void X11Picker::follow(QPoint pointer) {
    pointer_ = pointer;
    const int half = kLoupeCells / 2;
    QRect covered;
    const auto area = screen_->read(
        QRect(pointer - QPoint(half, half), QSize(kLoupeCells, kLoupeCells)), &covered);
    const QImage sample = LoupeSample(area.value_or(QImage()), covered.topLeft(), pointer);
    QRect deviceRect;
    QScreen* screen = ScreenAt(pointer, &deviceRect);
    const qreal dpr = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    const QSize size(qCeil(LoupeSize().width() * dpr), qCeil(LoupeSize().height() * dpr));
    // Clear of every pixel it shows, so it never shows itself, nor covers the one picked.
    const auto place = LoupePlacement(pointer, size, deviceRect, qCeil(kLoupeGap * dpr), half);
    if (place) {
        loupe_->showAt(sample, AverageSize(), *place, screen);
    } else {
        loupe_->hide();
    }
    if (const auto shown = AverageColor(sample, CentreSquare(AverageSize()))) {
        emit hovered(*shown);
    }
}

std::optional<color::Rgb> X11Picker::colorAt(QPoint pointer) const {
    // The mean of the chosen square, of those of its pixels that lie on the screen.
    const auto area = screen_->read(AverageSquare(pointer), nullptr);
    return area ? AverageColor(*area, area->rect()) : std::nullopt;
}

void X11Picker::release() {
    active_ = false;
    QCoreApplication::instance()->removeNativeEventFilter(this);
    disconnect(qGuiApp, &QGuiApplication::applicationStateChanged, this, nullptr);
    xcb_connection_t* c = screen_->connection();
    xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
    xcb_free_cursor(c, cursor_);
    xcb_flush(c);
    loupe_.reset();
}

// Lets go of the screen first and tells the outcome from the event loop, so a receiver that
// applies the color or starts another pick finds the grab released.
template <typename Emit> void X11Picker::finish(Emit emitEnd) {
    if (!active_) {
        return;
    }
    release();
    QMetaObject::invokeMethod(
        this,
        [this, emitEnd, run = abandoned_] {
            if (run == abandoned_) {
                emitEnd();
            }
        },
        Qt::QueuedConnection);
}

void X11Picker::abandon() {
    if (active_) {
        release();
    }
    ++abandoned_;
}

} // namespace desktop
