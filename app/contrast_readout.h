// The one-line contrast readout drawn inside the rounded rectangle, below the oval, in the
// foreground color on the background that shows through: itself a sample of the pair. It
// takes no input and lies where no described control is.
#pragma once

#include <QColor>
#include <QWidget>

namespace form {
class ShapeControl;
}

namespace app {

class ContrastReadout : public QWidget {
    Q_OBJECT
public:
    // Placed in the band between the oval's bottom and the rectangle's inner bottom edge, clear
    // of its rounded corners, in the largest font that fits every line it can show.
    ContrastReadout(QWidget* window, const form::ShapeControl* rectangle,
                    const form::ShapeControl* oval);

    void setReadout(const QString& text, QColor color);
    const QString& text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fitFont();

    bool fontFitted_ = false;
    QString text_;
    QColor color_;
};

} // namespace app
