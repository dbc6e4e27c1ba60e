// A horizontal channel slider from 0 to 255 with the events the handlers rely on: Scroll
// while the thumb is dragged, Change once its value has changed by any means, and a write
// that refuses values outside the range instead of clamping them.
#pragma once

#include "color/color_value.h"

#include <QSlider>

namespace form {

class ChannelSlider : public QSlider {
    Q_OBJECT
public:
    static constexpr int kMinimum = 0;
    static constexpr int kMaximum = color::kChannelMax;

    explicit ChannelSlider(QWidget* parent = nullptr);

    // The thumb's position; during a drag, where the thumb is now.
    int channelValue() const { return sliderPosition(); }

    // Moves the thumb to value. A new value raises Change before this returns; a value
    // outside 0 to 255 is refused: nothing changes, nothing is raised, and false is returned.
    [[nodiscard]] bool writeValue(int value);

signals:
    void scroll();
    void change();
};

} // namespace form
