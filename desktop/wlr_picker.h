// Picking on a wlroots desktop (sway, Hyprland, river, labwc, Wayfire...) on a Wayland connection
// of the program's own: every output copied once in device pixels when the pick starts, an
// overlay on each showing that frozen picture with a crosshair, and the loupe over it. The
// pointer and the arrow keys choose the device pixel, whatever the output's scale or transform;
// the pick reads the copy itself. It serves the program natively and through XWayland alike.
#pragma once

#include "desktop/screen_picker.h"

#include <QPoint>
#include <QTimer>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QSocketNotifier;
struct wl_array;
struct wl_cursor_theme;
struct wl_keyboard;
struct wl_pointer;
struct wl_surface;
struct xkb_context;
struct xkb_keymap;
struct xkb_state;

namespace desktop {

class OutputCapture;
class PickOverlay;
class WlrConnection;

class WlrPicker : public ScreenPicker {
    Q_OBJECT
public:
    // Takes a connection on which canPick() holds.
    explicit WlrPicker(std::unique_ptr<WlrConnection> connection, QObject* parent = nullptr);
    ~WlrPicker() override;

    void start() override;
    // Takes the overlays away at once.
    void abandon() override;

private:
    struct Listeners;
    friend struct Listeners;

    void takeSeat();
    void pump();
    void onCaptured();
    void enter(wl_surface* surface, std::uint32_t serial, int x, int y);
    void motion(int x, int y);
    void button(std::uint32_t button, bool pressed);
    void key(std::uint32_t key, bool pressed);
    void onKey(std::uint32_t keysym);
    void loadKeymap(int fd, std::uint32_t size);
    void setCursor(std::uint32_t serial);
    void follow(QPoint device);
    std::optional<color::Rgb> colorAt(QPoint device) const;
    void pickAt(std::optional<color::Rgb> color);
    void release();
    template <typename Emit> void finish(Emit emitEnd);

    std::unique_ptr<WlrConnection> connection_;
    QSocketNotifier* notifier_ = nullptr;
    std::vector<std::unique_ptr<OutputCapture>> captures_;
    std::vector<std::unique_ptr<PickOverlay>> overlays_;
    PickOverlay* current_ = nullptr; // under the pointer
    QPoint at_;                      // the device pixel to pick on current_
    bool active_ = false;
    unsigned abandoned_ = 0;
    enum class Pending { None, Pick, Cancel } pending_ = Pending::None;
    std::optional<color::Rgb> pressedColor_;

    wl_pointer* pointer_ = nullptr;
    wl_keyboard* keyboard_ = nullptr;
    wl_surface* cursorSurface_ = nullptr;
    std::map<int, wl_cursor_theme*> cursorThemes_; // by the output's whole scale
    xkb_context* xkb_ = nullptr;
    xkb_keymap* keymap_ = nullptr;
    xkb_state* keyState_ = nullptr;
    // A held arrow key moves on as the desktop repeats keys.
    QTimer repeat_;
    std::uint32_t repeatKey_ = 0;
    int repeatDelay_ = 600;
    int repeatInterval_ = 40;
};

} // namespace desktop
