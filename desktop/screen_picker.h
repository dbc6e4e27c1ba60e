// Picking one pixel's color from anywhere on the screen. start() begins a pick; exactly one of
// the three signals ends it, unless the program gives the pick up first with abandon().
#pragma once

#include "color/rgb.h"

#include <QObject>
#include <QString>

namespace desktop {

class ScreenPicker : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void start() = 0;
    // Ends a pick under way at once, letting go of what it holds on the desktop; none of the
    // signals follows.
    virtual void abandon() = 0;

signals:
    void picked(color::Rgb color);
    void cancelled();
    // The reason is written for the user, plainly.
    void failed(const QString& reason);
    // From a picker that holds the keyboard, which hides the keys from a screen reader: how to
    // pick, told once the pick has started.
    void instructed(const QString& text);
    // The color a pick would take at this moment, each time the pointer or the square moves.
    void hovered(color::Rgb color);
};

} // namespace desktop
