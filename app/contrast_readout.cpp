#include "app/contrast_readout.h"

#include "form/shape_control.h"

#include <QPainter>

namespace app {
namespace {

// Clear of the rectangle's border and of the oval's lowest point.
constexpr int kMarginPx = 3;

} // namespace

ContrastReadout::ContrastReadout(QWidget* window, const form::ShapeControl* rectangle,
                                 const form::ShapeControl* oval)
    : QWidget(window) {
    setObjectName(QStringLiteral("contrastReadout"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    const QRect outer = rectangle->geometry();
    const int top = oval->geometry().bottom() + 1;
    setGeometry(QRect(QPoint(outer.left() + 2 * kMarginPx, top),
                      QPoint(outer.right() - 2 * kMarginPx, outer.bottom() - kMarginPx)));
    QFont f = font();
    f.setPixelSize(std::max(8, height() - 4));
    setFont(f);
    hide();
}

void ContrastReadout::setReadout(const QString& text, QColor color) {
    if (text == text_ && color == color_) {
        return;
    }
    text_ = text;
    color_ = color;
    update();
}

void ContrastReadout::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(color_);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text_);
}

} // namespace app
