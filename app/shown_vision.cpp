#include "app/shown_vision.h"

#include "app/vision_marker.h"

namespace app {

ShownVision::ShownVision(QWidget* window, const form::Form& form)
    : QObject(window), form_(form), marker_(new VisionMarker(window, form)) {}

void ShownVision::setVision(color::Vision vision) {
    if (vision == vision_) {
        return;
    }
    vision_ = vision;
    form::PaintFilter filter;
    if (vision != color::Vision::Typical) {
        filter = [vision](std::int32_t c) {
            return color::ColorValueOf(color::SeenWith(vision, color::RgbOf(c)));
        };
    }
    form_.shpBG->setPaintFilter(filter);
    form_.shpFG->setPaintFilter(filter);
    form_.lblText->setPaintFilter(filter);
    marker_->showVision(vision);
    emit changed();
}

} // namespace app
