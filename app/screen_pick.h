// Picking the color being edited from the screen: one pick at a time, started once the key or
// menu click that asked for it is over, its color handed on to be applied, its failure to be told.
// Asking again, a switch of target or the program's end gives a pick under way up. A pick never
// outlives the window: once the window closes, whatever picker it would have used, none starts
// and the one under way lets go of the desktop.
#pragma once

#include "color/rgb.h"
#include "desktop/screen_picker.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

class QWidget;

namespace app {

class ScreenPick : public QObject {
    Q_OBJECT
public:
    using MakePicker = std::function<std::unique_ptr<desktop::ScreenPicker>(QWidget* window)>;

    // `apply` gets a picked color, `tell` the reason a pick could not be made. A picker that
    // holds the keyboard (X11) hides the keys from a screen reader, so through `tell` its pick
    // also says how to pick, the color under the pointer once it rests, and "Pick cancelled";
    // otherwise a cancelled pick calls neither. `make` gives the picker for each pick (the
    // session's own by default).
    ScreenPick(QWidget* window, std::function<void(color::Rgb)> apply,
               std::function<void(const QString&)> tell, MakePicker make = {});
    ~ScreenPick() override;

    // Starts a pick from the event loop, giving up one under way; nothing while the window is
    // closed or closing.
    void start();
    // Ends a pick under way without a color or a message, and lets go of the desktop's picker.
    void abandon();
    bool active() const { return picker_ != nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void begin();
    bool windowOpen() const;
    void end();
    void hover(color::Rgb color);

    QPointer<QWidget> window_;
    std::function<void(color::Rgb)> apply_;
    std::function<void(const QString&)> tell_;
    MakePicker make_;
    std::unique_ptr<desktop::ScreenPicker> picker_;
    unsigned starts_ = 0; // so that only the last start begins a pick
    bool closed_ = false; // the window has closed, or the program is ending
    bool spoken_ = false; // the pick under way tells what happens
    color::Rgb hovered_{};
    QTimer rest_; // from the last move until the color under the pointer is told
};

} // namespace app
