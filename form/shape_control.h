// A filled shape drawn by the program itself: a circle, an oval filling its box, or a rounded
// rectangle. It keeps its place in floating-point twips and takes no mouse input, so a click
// on it lands on whatever lies below.
#pragma once

#include "form/paint_filter.h"
#include "form/window_description.h"

#include <QWidget>
#include <cstdint>
#include <optional>

namespace form {

class ShapeControl : public QWidget {
    Q_OBJECT
public:
    ShapeControl(ShapeKind kind, std::optional<BorderDescription> border,
                 QWidget* parent = nullptr);

    std::int32_t fillColor() const { return fill_; }
    void setFillColor(std::int32_t colorValue);

    // The fill and the border are drawn through filter; the fill color stays as it is.
    void setPaintFilter(PaintFilter filter);

    double leftTwips() const { return left_; }
    double topTwips() const { return top_; }
    double widthTwips() const { return width_; }
    double heightTwips() const { return height_; }
    void setLeftTwips(double left);
    void setTopTwips(double top);
    void setTwipsGeometry(double left, double top, double width, double height);

    // Whether a point, in the shape's own coordinates, lies on the drawn shape rather than in
    // the corners of its box.
    bool coversPoint(QPointF point) const;

    // How far the rounding of a rounded rectangle's corners reaches in from each side, in
    // pixels; 0 for the other shapes.
    double cornerRadius() const;

signals:
    // The fill has just become a new color.
    void fillColorChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    ShapeKind kind_;
    std::optional<BorderDescription> border_;
    std::int32_t fill_ = 0;
    PaintFilter paintFilter_;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

class LineControl : public QWidget {
    Q_OBJECT
public:
    LineControl(std::int32_t colorValue, int widthPx, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::int32_t color_;
    int width_;
};

} // namespace form
