#include "form/shape_control.h"

#include "form/qt_color.h"
#include "form/twips.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <utility>

namespace form {
namespace {

// The corners of a rounded rectangle are rounded by an eighth of its shorter side.
double CornerRadius(const QRectF& box) {
    return std::min(box.width(), box.height()) / 8.0;
}

} // namespace

ShapeControl::ShapeControl(ShapeKind kind, std::optional<BorderDescription> border, QWidget* parent)
    : QWidget(parent), kind_(kind), border_(border) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void ShapeControl::setFillColor(std::int32_t colorValue) {
    if (colorValue != fill_) {
        fill_ = colorValue;
        update();
        emit fillColorChanged();
    }
}

void ShapeControl::setPaintFilter(PaintFilter filter) {
    paintFilter_ = std::move(filter);
    update();
}

void ShapeControl::setLeftTwips(double left) {
    left_ = left;
    place();
}

void ShapeControl::setTopTwips(double top) {
    top_ = top;
    place();
}

void ShapeControl::setTwipsGeometry(double left, double top, double width, double height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    place();
}

double ShapeControl::cornerRadius() const {
    return kind_ == ShapeKind::RoundedRectangle ? CornerRadius(QRectF(rect())) : 0.0;
}

bool ShapeControl::coversPoint(QPointF point) const {
    const QRectF box(rect());
    QPainterPath path;
    switch (kind_) {
    case ShapeKind::Circle: {
        const double side = std::min(box.width(), box.height());
        path.addEllipse(box.center(), side / 2, side / 2);
        break;
    }
    case ShapeKind::Oval:
        path.addEllipse(box);
        break;
    case ShapeKind::RoundedRectangle:
        path.addRoundedRect(box, CornerRadius(box), CornerRadius(box));
        break;
    case ShapeKind::None:
        return false;
    }
    return path.contains(point);
}

void ShapeControl::place() {
    setGeometry(TwipsRect(left_, top_, width_, height_));
}

void ShapeControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto drawn = [this](std::int32_t c) {
        return ToQColor(paintFilter_ ? paintFilter_(c) : c);
    };
    const int penWidth = border_ ? border_->widthPx : 0;
    if (border_) {
        const std::int32_t penColor =
            border_->color ? *border_->color : ToColorValue(palette().color(QPalette::WindowText));
        painter.setPen(QPen(drawn(penColor), penWidth));
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(drawn(fill_));
    // The pen is centred on the outline, so keep its outer half inside the widget.
    const double inset = penWidth / 2.0;
    QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    switch (kind_) {
    case ShapeKind::Circle: {
        const double side = std::min(box.width(), box.height());
        box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
        painter.drawEllipse(box);
        break;
    }
    case ShapeKind::Oval:
        painter.drawEllipse(box);
        break;
    case ShapeKind::RoundedRectangle: {
        const double radius = CornerRadius(box);
        painter.drawRoundedRect(box, radius, radius);
        break;
    }
    case ShapeKind::None:
        break;
    }
}

LineControl::LineControl(std::int32_t colorValue, int widthPx, QWidget* parent)
    : QWidget(parent), color_(colorValue), width_(widthPx) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(color_));
}

} // namespace form
