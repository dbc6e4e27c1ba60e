// Drags a real slider's thumb with the mouse, as a person does.
#pragma once

#include <QSlider>

namespace testing {

// The thumb's centre in the slider's coordinates.
QPoint ThumbCentre(const QSlider* slider);

// The point of the groove where the thumb's centre stands at value.
QPoint PointOfValue(const QSlider* slider, int value);

// Presses on the thumb and moves it to each value in turn; the caller releases.
void PressThumbAndMove(QSlider* slider, std::initializer_list<int> values);

void ReleaseThumb(QSlider* slider);

} // namespace testing
