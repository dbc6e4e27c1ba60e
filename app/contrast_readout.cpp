#include "app/contrast_readout.h"

#include "app/legible_chip.h"
#include "color/contrast.h"
#include "color/vision_simulation.h"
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

constexpr double kWidestRatios[] = {2.88, 4.48, 6.88, 20.88};

// The widest line the readout can show: one ratio of each verdict, with the widest digits.
int WidestReadout(const QFontMetrics& metrics) {
    int widest = 0;
    for (const double ratio : kWidestRatios) {
        widest = std::max(widest, metrics.horizontalAdvance(color::ContrastSummary(ratio)));
    }
    return widest;
}

// The same for the lines of a simulated reader, which name the vision and the typical ratio.
int WidestSeenReadout(const QFontMetrics& metrics) {
    int widest = 0;
    for (const color::Vision vision : {color::Vision::Protanopia, color::Vision::Deuteranopia,
                                       color::Vision::Tritanopia, color::Vision::Achromatopsia}) {
        for (const double ratio : kWidestRatios) {
            const QString heading =
                color::ShortContrastHeading(ratio, color::VisionName(vision), 20.88);
            widest =
                std::max(widest, metrics.horizontalAdvance(color::ContrastSummary(heading, ratio)));
        }
    }
    return widest;
}

// The largest font, from start, in which the chip of every line measured by widest fits room.
QFont FittedFont(QFont f, QSize room, int (*widest)(const QFontMetrics&)) {
    int size = room.height();
    for (; size > kSmallestPixelSize; --size) {
        f.setPixelSize(size);
        const QFontMetrics metrics(f);
        if (metrics.height() <= room.height() && widest(metrics) <= room.width()) {
            break;
        }
    }
    f.setPixelSize(size);
    return f;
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

// The largest fonts in which the chip of every line fits the band.
void ContrastReadout::fitFont() {
    const QSize room(width() - LegibleChipExtraWidth(),
                     height() - LegibleChipExtraHeight() - 2 * kChipMarginPx);
    typicalFont_ = FittedFont(font(), room, &WidestReadout);
    seenFont_ = FittedFont(font(), room, &WidestSeenReadout);
    setFont(seen_ ? seenFont_ : typicalFont_);
}

void ContrastReadout::setReadout(const QString& text, QColor surface, bool seen) {
    if (text == line_ && surface == surface_ && seen == seen_) {
        return;
    }
    line_ = text;
    surface_ = surface;
    seen_ = seen;
    if (fontFitted_) {
        setFont(seen_ ? seenFont_ : typicalFont_);
    }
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
