#include "app/contrast_readout.h"

#include "app/legible_chip.h"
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
// Between the chip and the band's top and bottom, so that the chip touches neither the oval
// nor the band's end.
constexpr int kChipMarginPx = 1;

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
    : QLabel(window) {
    setObjectName(QStringLiteral("contrastReadout"));
    setTextFormat(Qt::PlainText);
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
    setText(line_);
    QLabel::showEvent(event);
}

void ContrastReadout::hideEvent(QHideEvent* event) {
    setText(QString());
    QLabel::hideEvent(event);
}

// The largest font in which the chip of every line fits the band.
void ContrastReadout::fitFont() {
    QFont f = font();
    const int roomHigh = height() - LegibleChipExtraHeight() - 2 * kChipMarginPx;
    const int roomWide = width() - LegibleChipExtraWidth();
    int size = roomHigh;
    for (; size > kSmallestPixelSize; --size) {
        f.setPixelSize(size);
        const QFontMetrics metrics(f);
        if (metrics.height() <= roomHigh && WidestReadout(metrics) <= roomWide) {
            break;
        }
    }
    f.setPixelSize(size);
    setFont(f);
}

void ContrastReadout::setReadout(const QString& text, QColor surface) {
    if (text == line_ && surface == surface_) {
        return;
    }
    line_ = text;
    surface_ = surface;
    if (isVisible()) {
        setText(text); // tells assistive tools of the new name
    }
    update();
}

void ContrastReadout::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect box = LegibleChipBox(painter.fontMetrics(), text(), rect().center());
    DrawLegibleChip(painter, box, text(), surface_);
}

} // namespace app
