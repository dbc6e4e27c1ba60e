#include "app/contrast_view.h"

#include "app/contrast_readout.h"
#include "color/contrast.h"
#include "color/rgb.h"
#include "editor/chosen_colors.h"
#include "form/qt_color.h"

#include <QHelpEvent>
#include <QToolTip>

namespace app {

ContrastView::ContrastView(QWidget* window, const form::Form& form,
                           const editor::TargetState& state)
    : QObject(window), window_(window), form_(form), state_(state),
      readout_(new ContrastReadout(window, form.shpBG, form.shpFG)) {
    for (form::ShapeControl* shape : {form.shpFG, form.shpBG}) {
        connect(shape, &form::ShapeControl::fillColorChanged, this, &ContrastView::refresh);
    }
    window->installEventFilter(this);
    refresh();
}

double ContrastView::ratio() const {
    const editor::ChosenPair chosen = editor::ChosenColors(form_, state_);
    return color::ContrastRatio(chosen.foreground, chosen.background);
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
    readout_->setReadout(
        color::ContrastSummary(r),
        form::ToQColor(color::ColorValueOf(editor::ChosenColors(form_, state_).background)));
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
