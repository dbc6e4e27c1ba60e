// Picking the color being edited from the screen: one pick at a time, started once the key or
// menu click that asked for it is over, its color handed on to be applied, its failure to be told.
// Asking again, a switch of target or the program's end gives a pick under way up.
#pragma once

#include "color/rgb.h"
#include "desktop/screen_picker.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QWidget;

namespace app {

class ScreenPick : public QObject {
    Q_OBJECT
public:
    using MakePicker = std::function<std::unique_ptr<desktop::ScreenPicker>(QWidget* window)>;

    // `apply` gets a picked color, `tell` the reason a pick could not be made; a cancelled pick
    // calls neither. `make` gives the picker for each pick (the session's own by default).
    ScreenPick(QWidget* window, std::function<void(color::Rgb)> apply,
               std::function<void(const QString&)> tell, MakePicker make = {});
    ~ScreenPick() override;

    // Starts a pick from the event loop, giving up one under way.
    void start();
    // Ends a pick under way without a color or a message, and lets go of the desktop's picker.
    void abandon();
    bool active() const { return picker_ != nullptr; }

private:
    void begin();
    void end();

    QPointer<QWidget> window_;
    std::function<void(color::Rgb)> apply_;
    std::function<void(const QString&)> tell_;
    MakePicker make_;
    std::unique_ptr<desktop::ScreenPicker> picker_;
    unsigned starts_ = 0; // so that only the last start begins a pick
};

} // namespace app
