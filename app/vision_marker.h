// The chip inside the preview that names the simulation shown ("Seen with deuteranopia"): in
// the band between the rectangle's top border and the sample text, clear of the oval and the
// text, legible over any background, and hidden while the preview shows typical vision.
#pragma once

#include "color/vision_simulation.h"
#include "form/form.h"

#include <QWidget>

namespace app {

class VisionMarker : public QWidget {
    Q_OBJECT
public:
    VisionMarker(QWidget* window, const form::Form& form);

    void showVision(color::Vision vision);
    const QString& text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const form::Form& form_;
    color::Vision vision_ = color::Vision::Typical;
    QString text_;
};

// "Seen with deuteranopia".
QString MarkerText(color::Vision vision);

} // namespace app
