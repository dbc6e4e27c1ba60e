#include "tests/support/slider_drag.h"

#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace testing {
namespace {

QStyleOptionSlider OptionOf(const QSlider* slider) {
    QStyleOptionSlider opt;
    opt.initFrom(slider);
    opt.subControls = QStyle::SC_All;
    opt.orientation = slider->orientation();
    opt.minimum = slider->minimum();
    opt.maximum = slider->maximum();
    opt.sliderPosition = slider->sliderPosition();
    opt.sliderValue = slider->value();
    opt.singleStep = slider->singleStep();
    opt.pageStep = slider->pageStep();
    opt.tickPosition = slider->tickPosition();
    opt.tickInterval = slider->tickInterval();
    opt.upsideDown = slider->invertedAppearance();
    return opt;
}

} // namespace

QPoint ThumbCentre(const QSlider* slider) {
    const QStyleOptionSlider opt = OptionOf(slider);
    return slider->style()
        ->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, slider)
        .center();
}

QPoint PointOfValue(const QSlider* slider, int value) {
    const QStyleOptionSlider opt = OptionOf(slider);
    const QRect groove =
        slider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, slider);
    const QRect handle =
        slider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, slider);
    const int span = groove.width() - handle.width();
    const int x =
        groove.x() + handle.width() / 2 +
        QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(), value, span);
    return QPoint(x, handle.center().y());
}

void PressThumbAndMove(QSlider* slider, std::initializer_list<int> values) {
    const QPoint start = ThumbCentre(slider);
    QTest::mousePress(slider, Qt::LeftButton, {}, start);
    // The grab point keeps its offset from the thumb's centre while dragging.
    const QPoint grabOffset = start - PointOfValue(slider, slider->sliderPosition());
    for (int value : values) {
        QTest::mouseMove(slider, PointOfValue(slider, value) + grabOffset);
    }
}

void ReleaseThumb(QSlider* slider) {
    QTest::mouseRelease(slider, Qt::LeftButton, {}, ThumbCentre(slider));
}

} // namespace testing
