// The contrast readout drawn inside the rounded rectangle, below the oval's middle, on a chip
// of its own so that it can be read at every pair, 1.00:1 included: in the window's caption
// font, a line wider than the rectangle wrapped to a second one. Assistive tools read it as a
// label whose name is the line shown. It takes no input.
#pragma once

#include <QColor>
#include <QLabel>

namespace form {
class ShapeControl;
}

namespace app {

class ContrastReadout : public QLabel {
    Q_OBJECT
public:
    // Stands on the rectangle's inner bottom edge, clear of its border and rounded corners,
    // centered under the oval, in captionFont.
    ContrastReadout(QWidget* window, const form::ShapeControl* rectangle, const QFont& captionFont);

    // The line, and the color of the rectangle it is drawn on.
    void setReadout(const QString& text, QColor surface);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void place();

    QRect room_;   // where the chip may lie
    QString line_; // the label's text while shown; hidden, it has none for assistive tools
    QColor surface_;
};

} // namespace app
