// Picking on an X11 desktop: the pointer and the keyboard grabbed with a cross cursor, pixels read
// from the root window at the pointer's device position, a loupe beside the pointer.
#pragma once

#include "desktop/screen_picker.h"
#include "desktop/x11_screen.h"

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

namespace desktop {

class Loupe;

class X11Picker : public ScreenPicker, private QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // `window` is the program's window: while it has the focus the grab is made on it, so the
    // window sees no change of focus during the pick.
    explicit X11Picker(QWidget* window, QObject* parent = nullptr);
    ~X11Picker() override;

    void start() override;
    void abandon() override;

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    bool grab(std::uint32_t grabWindow);
    void loadKeyboardMap();
    std::uint32_t keysymOf(std::uint8_t keycode) const;
    bool onKey(std::uint32_t keysym, bool shift);
    void moveBy(int dx, int dy);
    void follow(QPoint pointer);
    std::optional<color::Rgb> colorAt(QPoint pointer) const;
    void release();
    template <typename Emit> void finish(Emit emitEnd);

    QPointer<QWidget> window_;
    std::optional<X11Screen> screen_;
    std::unique_ptr<Loupe> loupe_;
    bool active_ = false;
    // Counts the runs given up, so an outcome told from the event loop after that is dropped.
    unsigned abandoned_ = 0;
    bool wasActiveApp_ = false;
    std::uint32_t cursor_ = 0;
    // The request that grabbed the keyboard: events the server made before it (the end of a
    // menu's grab, say) are no news about this pick's grab.
    unsigned grabSequence_ = 0;
    QPoint pointer_;
    // Set by a button press; the pick ends on its release, so no other window gets a lone release.
    enum class Pending { None, Pick, Cancel } pending_ = Pending::None;
    std::optional<color::Rgb> pressedColor_;
    std::vector<std::uint32_t> keysyms_;
    int firstKeycode_ = 0;
    int keysymsPerKeycode_ = 0;
};

} // namespace desktop
