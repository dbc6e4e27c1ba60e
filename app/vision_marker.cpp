#include "app/vision_marker.h"

#include <QPainter>
#include <cmath>

namespace app {
namespace {

// Clear of the rectangle's border and of the sample text.
constexpr int kMarginPx = 1;

} // namespace

QString MarkerText(color::Vision vision) {
    return QStringLiteral("Seen with ") + color::VisionName(vision);
}

VisionMarker::VisionMarker(QWidget* window, const form::Form& form) : QWidget(window) {
    setObjectName(QStringLiteral("visionMarker"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    const QRect outer = form.shpBG->geometry();
    const int inset = static_cast<int>(std::ceil(form.shpBG->cornerRadius()));
    const int border = 2;
    setGeometry(
        QRect(QPoint(outer.left() + inset, outer.top() + border + kMarginPx),
              QPoint(outer.right() - inset, form.lblText->geometry().top() - kMarginPx - 1)));
    QFont f = font();
    f.setPixelSize(std::max(6, height() - 4));
    setFont(f);
    hide();
}

void VisionMarker::showVision(color::Vision vision) {
    text_ = vision == color::Vision::Typical ? QString() : MarkerText(vision);
    setVisible(!text_.isEmpty());
    update();
}

void VisionMarker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font());
    const int width = std::min(this->width(), metrics.horizontalAdvance(text_) + height());
    const QRectF chip((this->width() - width) / 2.0, 0, width, height());
    // Black on white with a black edge reads on every background.
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(chip.adjusted(0.5, 0.5, -0.5, -0.5), height() / 2.0, height() / 2.0);
    painter.drawText(chip, Qt::AlignCenter | Qt::TextSingleLine, text_);
}

} // namespace app
