// The one-line contrast readout drawn inside the rounded rectangle, below the oval, on a chip
// of its own so that it can be read at every pair, 1.00:1 included. Assistive tools read it as
// a label whose name is the line shown. It takes no input and lies where no described control
// is.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>

namespace form {
class ShapeControl;
}

namespace app {

class ContrastReadout : public QLabel {
    Q_OBJECT
public:
    // Placed in the band between the oval's bottom and the rectangle's inner bottom edge, clear
    // of its rounded corners, in the largest font whose chip fits every line it can show.
    ContrastReadout(QWidget* window, const form::ShapeControl* rectangle,
                    const form::ShapeControl* oval);

    // The line, and the color of the rectangle it is drawn on; seen tells a line of a simulated
    // reader, which is longer and takes a smaller font.
    void setReadout(const QString& text, QColor surface, bool seen = false);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void fitFont();

    bool fontFitted_ = false;
    bool seen_ = false;
    QFont typicalFont_, seenFont_;
    QString line_; // the label's text while shown; hidden, it has none for assistive tools
    QColor surface_;
};

} // namespace app
