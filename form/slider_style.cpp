#include "form/slider_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>

namespace form {
namespace {

const QString kFusion = QStringLiteral("fusion");

// Fusion's outline colors (Qt 6.4): the plain one from the window color, and the one of a
// control with the keyboard focus from the highlight.
QColor PlainOutline(const QPalette& palette) {
    if (palette.window().style() == Qt::TexturePattern) {
        return QColor(0, 0, 0, 160);
    }
    return palette.window().color().darker(140);
}

QColor FocusOutline(const QPalette& palette) {
    QColor outline = palette.color(QPalette::Highlight).darker(125);
    if (outline.value() > 160) {
        outline.setHsl(outline.hue(), outline.saturation(), 160);
    }
    return outline;
}

// The groove's highlighted outline, which a fresh render of the groove gives the tick marks
// when it is darker than their own outline.
QColor GrooveOutline(const QPalette& palette) {
    return palette.color(QPalette::Highlight).darker(140);
}

} // namespace

SliderStyle* SliderStyle::ForApplicationStyle(QObject* parent) {
    if (QApplication::style()->name().compare(kFusion, Qt::CaseInsensitive) != 0) {
        return nullptr;
    }
    auto* style = new SliderStyle;
    style->setParent(parent);
    return style;
}

SliderStyle::SliderStyle() : QProxyStyle(QStyleFactory::create(kFusion)) {}

void SliderStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const {
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_Slider || slider == nullptr) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionSlider shared = *slider;
    if (shared_ != slider->palette) {
        shared_ = slider->palette;
    }
    shared.palette = shared_;
    shared.palette.setCurrentColorGroup(slider->palette.currentColorGroup());

    // In Fusion's own order: the groove, the tick marks over it, the handle over both.
    QStyleOptionSlider part = shared;
    part.subControls = shared.subControls & SC_SliderGroove;
    if (part.subControls != 0) {
        // Fusion fills the groove left of the handle, clipped to a rectangle as wide as the
        // handle's left edge is far from x = 0. The groove is drawn as for a slider moved left
        // past that line, handle at its minimum, and shifted back: the fill's clip is empty.
        const int shift = part.rect.right() + 2;
        part.rect.translate(-shift, 0);
        part.sliderPosition = part.minimum;
        part.upsideDown = false;
        painter->translate(shift, 0);
        QProxyStyle::drawComplexControl(control, &part, painter, widget);
        painter->translate(-shift, 0);
    }

    if (shared.subControls & SC_SliderTickmarks) {
        part = shared;
        part.subControls = SC_SliderTickmarks;
        const bool focusShown =
            (shared.state & State_HasFocus) && (shared.state & State_KeyboardFocusChange);
        const QColor outline =
            focusShown ? FocusOutline(shared.palette) : PlainOutline(shared.palette);
        const QColor groove = GrooveOutline(shared.palette);
        if ((shared.subControls & SC_SliderGroove) && qGray(outline.rgb()) > qGray(groove.rgb())) {
            // Fusion draws the ticks in its plain outline, the window color darkened by the
            // same factor as the groove's from the highlight: the highlight as window color
            // gives exactly the groove's.
            part.state &= ~State_KeyboardFocusChange;
            part.palette.setColor(part.palette.currentColorGroup(), QPalette::Window,
                                  shared.palette.color(QPalette::Highlight));
        }
        QProxyStyle::drawComplexControl(control, &part, painter, widget);
    }

    part = shared;
    part.subControls = shared.subControls & SC_SliderHandle;
    QProxyStyle::drawComplexControl(control, &part, painter, widget);
}

} // namespace form
