#include "app/contrast_readout.h"

#include "app/legible_chip.h"
#include "form/shape_control.h"

#include <QPainter>
#include <cmath>

namespace app {
namespace {

// Clear of the rectangle's border, which is 2 wide.
constexpr int kMarginPx = 4;

} // namespace

ContrastReadout::ContrastReadout(QWidget* window, const form::ShapeControl* rectangle,
                                 const QFont& captionFont)
    : QLabel(window) {
    setObjectName(QStringLiteral("contrastReadout"));
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFont(captionFont);
    // Clear of the rounded corners too, so that no chip can reach the border where it bends.
    const QRect outer = rectangle->geometry();
    const int inset = static_cast<int>(std::ceil(rectangle->cornerRadius()));
    room_ = QRect(QPoint(outer.left() + inset, outer.top() + inset),
                  QPoint(outer.right() - inset, outer.bottom() - kMarginPx));
    hide();
}

// Its bottom on the room's, centered across it: a wrapped line grows upwards, over the oval's
// lower part but not its middle.
void ContrastReadout::place() {
    const QSize size = LegibleChipSize(fontMetrics(), line_, room_.width());
    QRect box(QPoint(), size);
    box.moveBottom(room_.bottom());
    box.moveLeft(room_.left() + (room_.width() - size.width()) / 2);
    setGeometry(box);
}

void ContrastReadout::showEvent(QShowEvent* event) {
    setText(line_);
    QLabel::showEvent(event);
}

void ContrastReadout::hideEvent(QHideEvent* event) {
    setText(QString());
    QLabel::hideEvent(event);
}

void ContrastReadout::setReadout(const QString& text, QColor surface) {
    if (text == line_ && surface == surface_) {
        return;
    }
    line_ = text;
    surface_ = surface;
    place();
    if (isVisible()) {
        setText(text); // tells assistive tools of the new name
    }
    update();
}

void ContrastReadout::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawLegibleChip(painter, rect(), text(), surface_);
}

} // namespace app
