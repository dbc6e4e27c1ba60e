#include "app/contrast_view.h"

#include "app/contrast_readout.h"
#include "app/shown_vision.h"
#include "color/contrast.h"
#include "color/rgb.h"
#include "color/vision_simulation.h"
#include "editor/chosen_colors.h"
#include "form/qt_color.h"

#include <QHelpEvent>
#include <QToolTip>

namespace app {

ContrastView::ContrastView(QWidget* window, const form::Form& form,
                           const editor::TargetState& state, const ShownVision& vision)
    : QObject(window), window_(window), form_(form), state_(state), vision_(vision),
      readout_(new ContrastReadout(window, form.shpBG, form.lblFG->font())) {
    for (form::ShapeControl* shape : {form.shpFG, form.shpBG}) {
        connect(shape, &form::ShapeControl::fillColorChanged, this, &ContrastView::refresh);
    }
    connect(&vision, &ShownVision::changed, this, &ContrastView::refresh);
    window->installEventFilter(this);
    refresh();
}

double ContrastView::ratio() const {
    const editor::ChosenPair chosen = editor::ChosenColors(form_, state_);
    return color::ContrastRatio(chosen.foreground, chosen.background);
}

double ContrastView::seenRatio() const {
    const editor::ChosenPair chosen = editor::ChosenColors(form_, state_);
    const color::Vision v = vision_.vision();
    return color::ContrastRatio(color::SeenWith(v, chosen.foreground),
                                color::SeenWith(v, chosen.background));
}

namespace {

QString Heading(const ContrastView& view, color::Vision vision) {
    if (vision == color::Vision::Typical) {
        return color::ContrastHeading(view.ratio());
    }
    return color::ContrastHeading(view.seenRatio(), color::VisionName(vision), view.ratio());
}

} // namespace

QString ContrastView::summary() const {
    return color::ContrastSummary(Heading(*this, vision_.vision()), seenRatio());
}

QStringList ContrastView::lines() const {
    return color::ContrastLines(Heading(*this, vision_.vision()), seenRatio());
}

QString ContrastView::verdict() const {
    return color::ContrastVerdictLine(Heading(*this, vision_.vision()), seenRatio());
}

QString PreviewMenuHint() {
    return QStringLiteral("Right-click or Shift+F10: copy, paste, pick, contrast, vision …");
}

QString ContrastView::toolTip() const {
    return PreviewMenuHint() + u'\n' + lines().join(u'\n');
}

bool ContrastView::readoutShown() const {
    return readout_->isVisible();
}

void ContrastView::showReadout(bool shown) {
    readout_->setVisible(shown);
}

QString ContrastView::readoutLine() const {
    const color::Vision vision = vision_.vision();
    const double seen = seenRatio();
    return vision == color::Vision::Typical
               ? color::ContrastSummary(seen)
               : color::ContrastSummary(
                     color::ShortContrastHeading(seen, color::VisionName(vision), ratio()), seen);
}

void ContrastView::refresh() {
    form_.shpBG->setAccessibleDescription(lines().join(QStringLiteral(". ")));
    // On a chip over the background as the reader sees it.
    const color::Vision vision = vision_.vision();
    const color::Rgb background = editor::ChosenColors(form_, state_).background;
    readout_->setReadout(readoutLine(),
                         form::ToQColor(color::ColorValueOf(color::SeenWith(vision, background))));
}

bool ContrastView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || event->type() != QEvent::ToolTip) {
        return false;
    }
    // The preview's own tooltip, asked for anywhere on the rounded rectangle: the menu first, as
    // nothing else tells that the tools are there.
    auto* help = static_cast<QHelpEvent*>(event);
    if (!form_.shpBG->coversPoint(form_.shpBG->mapFrom(window_, help->pos()))) {
        return false;
    }
    QToolTip::showText(help->globalPos(), toolTip(), form_.shpBG);
    return true;
}

} // namespace app
