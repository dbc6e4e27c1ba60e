// A transparent label that keeps its caption exactly as written (a carriage return and line
// feed pair starts a second line) and raises MouseUp for a release of any mouse button over it.
#pragma once

#include "form/paint_filter.h"

#include <QLabel>
#include <cstdint>

namespace form {

class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    explicit CaptionLabel(QWidget* parent = nullptr);

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);

    // Text color as a color number.
    std::int32_t foreColor() const;
    void setForeColor(std::int32_t colorValue);

    // The text is drawn in its color passed through filter; the fore color stays as it is.
    void setPaintFilter(PaintFilter filter);

    // Does what a mouse-up does, with no button; for the keyboard and for assistive tools.
    void press() { emit mouseUp(Qt::NoButton, Qt::NoModifier, QPointF()); }

signals:
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    PaintFilter paintFilter_;
};

// What a caption shows: CR LF pairs become line breaks and each line is cut where it could
// not be seen anyway, so a caption holding a pasted megabyte still lays out at once.
QString DisplayedCaption(const QString& caption);

} // namespace form
