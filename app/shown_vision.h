// Which reader the preview is shown for: typical color vision, or a simulation that the oval,
// the rounded rectangle and the sample text are drawn through when they paint. The colors the
// handlers set stay the real ones. The choice lasts for the run only.
#pragma once

#include "color/vision_simulation.h"
#include "form/form.h"

#include <QObject>

class QWidget;

namespace app {

class VisionMarker;

class ShownVision : public QObject {
    Q_OBJECT
public:
    ShownVision(QWidget* window, const form::Form& form);

    color::Vision vision() const { return vision_; }
    void setVision(color::Vision vision);

signals:
    void changed();

private:
    const form::Form& form_;
    VisionMarker* marker_; // a child of the window
    color::Vision vision_ = color::Vision::Typical;
};

} // namespace app
