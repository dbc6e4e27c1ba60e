#include "app/recent_color_watch.h"

#include "editor/chosen_colors.h"

#include <QEvent>

namespace app {

RecentColorWatch::RecentColorWatch(const form::Form& form, const editor::TargetState& state)
    : QObject(form.frmRGB), form_(form), state_(state) {
    connect(form.optFG, &form::OptionButton::optionClick, this, [this] { switched(true); });
    connect(form.optBG, &form::OptionButton::optionClick, this, [this] { switched(false); });
    // The colors the window starts with, from the command line too, are set before it shows.
    form.frmRGB->installEventFilter(this);
}

void RecentColorWatch::enter(color::Rgb color, ColorSource source) {
    colors_.enter(color, source);
    if (unedited_) {
        unedited_ = editor::EditedColor(form_);
    }
}

void RecentColorWatch::switched(bool toForeground) {
    if (!unedited_) {
        return;
    }
    // The switch is done: the color left is the one its preview was left showing.
    const color::Rgb left = toForeground ? state_.shownBG : state_.shownFG;
    if (left != *unedited_) {
        colors_.enter(left,
                      toForeground ? ColorSource::EditedBackground : ColorSource::EditedForeground);
    }
    unedited_ = editor::EditedColor(form_);
}

bool RecentColorWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_.frmRGB && event->type() == QEvent::Show && !unedited_) {
        unedited_ = editor::EditedColor(form_);
    }
    return false;
}

} // namespace app
