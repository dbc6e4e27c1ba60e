#include "form/channel_slider.h"

#include "form/change_hook.h"

namespace form {

ChannelSlider::ChannelSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setRange(kMinimum, kMaximum);
    setSingleStep(1);
    // A page is one hexadecimal digit's worth, like the step labels beside the slider.
    setPageStep(16);
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(16);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking the value follows a drag only when the thumb is released, so a drag
    // raises Scroll while it goes on and Change once at its end.
    setTracking(false);
    connect(this, &QAbstractSlider::sliderMoved, this, [this] { emit scroll(); });
    connect(this, &QAbstractSlider::valueChanged, this, [this] {
        ChangeEventScope scope;
        emit change();
    });
}

bool ChannelSlider::writeValue(int value) {
    if (value < kMinimum || value > kMaximum) {
        return false;
    }
    if (value != channelValue()) {
        setValue(value);
    }
    return true;
}

} // namespace form
