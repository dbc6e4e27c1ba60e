#include "app/contrast_readout.h"

#include "color/contrast.h"
#include "form/shape_control.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace app {
namespace {

// Clear of the rectangle's border and of the oval's lowest point.
constexpr int kMarginPx = 3;
constexpr int kSmallestPixelSize = 6;

// The widest line the readout can show: one ratio of each verdict, with the widest digits.
int WidestReadout(const QFontMetrics& metrics) {
    int widest = 0;
    for (const double ratio : {2.88, 4.48, 6.88, 20.88}) {
        widest = std::max(widest, metrics.horizontalAdvance(color::ContrastSummary(ratio)));
    }
    return widest;
}

} // namespace

ContrastReadout::ContrastReadout(QWidget* window, const form::ShapeControl* rectangle,
                                 const form::ShapeControl* oval)
    : QWidget(window) {
    setObjectName(QStringLiteral("contrastReadout"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Clear of the rounded corners too, so that no line can reach the border where it bends.
    const QRect outer = rectangle->geometry();
    const int inset = static_cast<int>(std::ceil(rectangle->cornerRadius()));
    const int top = oval->geometry().bottom() + 1;
    setGeometry(QRect(QPoint(outer.left() + inset, top),
                      QPoint(outer.right() - inset, outer.bottom() - kMarginPx)));
    hide();
}

void ContrastReadout::showEvent(QShowEvent* event) {
    // Sized the first time it is shown, not at start-up: trying font sizes loads font engines,
    // and most sessions never show the readout.
    if (!fontFitted_) {
        fitFont();
        fontFitted_ = true;
    }
    QWidget::showEvent(event);
}

// The largest font in which every line fits the band.
void ContrastReadout::fitFont() {
    QFont f = font();
    int size = height() - 2;
    for (; size > kSmallestPixelSize; --size) {
        f.setPixelSize(size);
        const QFontMetrics metrics(f);
        if (metrics.height() <= height() && WidestReadout(metrics) <= width()) {
            break;
        }
    }
    f.setPixelSize(size);
    setFont(f);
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
