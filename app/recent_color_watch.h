// What enters the recent colors besides the commands that enter their own: the color a switch
// of target leaves behind when it was edited since its target was entered. What the window
// starts with enters nothing; drags and typing count only once the target is left.
#pragma once

#include "app/recent_colors.h"
#include "editor/target_state.h"
#include "form/form.h"

#include <QObject>
#include <optional>

namespace app {

class RecentColorWatch : public QObject {
    Q_OBJECT
public:
    // A child of the window; made after the switch handlers, so that it sees each switch done.
    RecentColorWatch(const form::Form& form, const editor::TargetState& state);

    // Enters a color a command applied or copied; the color being edited counts as unedited
    // from here on.
    void enter(color::Rgb color, ColorSource source);

    const RecentColors& colors() const { return colors_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void switched(bool toForeground);

    const form::Form& form_;
    const editor::TargetState& state_;
    RecentColors colors_;
    // The color being edited as its target was entered or a command last entered it; none
    // before the window is first shown.
    std::optional<color::Rgb> unedited_;
};

} // namespace app
