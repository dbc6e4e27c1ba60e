#include "app/contrast_view.h"

#include "app/contrast_readout.h"
#include "color/contrast.h"
#include "color/rgb.h"
#include "form/qt_color.h"

#include <QHelpEvent>
#include <QToolTip>

namespace app {

ContrastView::ContrastView(QWidget* window, const form::Form& form)
    : QObject(window), window_(window), form_(form),
      readout_(new ContrastReadout(window, form.shpBG, form.shpFG)) {
    for (form::ShapeControl* shape : {form.shpFG, form.shpBG}) {
        connect(shape, &form::ShapeControl::fillColorChanged, this, &ContrastView::refresh);
    }
    window->installEventFilter(this);
    refresh();
}

double ContrastView::ratio() const {
    return color::ContrastRatio(color::RgbOf(form_.shpFG->fillColor()),
                                color::RgbOf(form_.shpBG->fillColor()));
}

bool ContrastView::readoutShown() const {
    return readout_->isVisible();
}

void ContrastView::showReadout(bool shown) {
    readout_->setVisible(shown);
}

void ContrastView::refresh() {
    const double r = ratio();
    const QString spoken = color::ContrastLines(r).join(QStringLiteral(". "));
    form_.shpBG->setAccessibleDescription(spoken);
    readout_->setReadout(color::ContrastSummary(r), form::ToQColor(form_.shpFG->fillColor()));
}

bool ContrastView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || event->type() != QEvent::ToolTip) {
        return false;
    }
    // The preview's own tooltip, asked for anywhere on the rounded rectangle.
    auto* help = static_cast<QHelpEvent*>(event);
    if (!form_.shpBG->coversPoint(form_.shpBG->mapFrom(window_, help->pos()))) {
        return false;
    }
    QToolTip::showText(help->globalPos(), color::ContrastLines(ratio()).join(u'\n'), form_.shpBG);
    return true;
}

} // namespace app
