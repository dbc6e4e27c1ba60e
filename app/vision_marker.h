// The chip inside the preview that names the simulation shown ("Seen with deuteranopia"): just
// under the sample text, clear of it and of the rectangle's border, in the window's caption
// font, legible over any background, and hidden while the preview shows typical vision.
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
    void place();

    const form::Form& form_;
    color::Vision vision_ = color::Vision::Typical;
    QString text_;
};

// "Seen with deuteranopia".
QString MarkerText(color::Vision vision);

} // namespace app
