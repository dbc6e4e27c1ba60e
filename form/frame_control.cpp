#include "form/frame_control.h"

#include <QMouseEvent>

namespace form {

FrameControl::FrameControl(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void FrameControl::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void FrameControl::mouseReleaseEvent(QMouseEvent* event) {
    // Like a button: pressed and released inside with the left button.
    const bool clicked = pressed_ && event->button() == Qt::LeftButton &&
                         rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (clicked) {
        emit click();
    }
}

} // namespace form
