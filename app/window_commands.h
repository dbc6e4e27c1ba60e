// The commands the window offers beyond its described controls, wired together: the
// window-wide shortcuts, the preview menu, copying and pasting whole colors, the contrast of
// the pair, the nearest readable color, the swap of the two colors and picking a color from
// the screen.
#pragma once

#include "app/color_transfer.h"
#include "app/recent_colors_menu.h"
#include "app/window_actions.h"
#include "editor/target_state.h"
#include "form/form.h"

class QWidget;

namespace app {

class ContrastView;
class PreviewNotice;
class PreviewMenu;
class RecentColorWatch;
class ScreenPick;
class ShownVision;

class WindowCommands {
public:
    WindowCommands(QWidget* window, const form::Form& form, const editor::TargetState& state);

private:
    // Changes the color being edited as little as possible so the pair reaches target; when
    // no color of its hue and saturation does, nothing changes and a notice says so.
    void makeReadable(double target) const;
    // Swaps the two colors; both enter the recent colors, the one now edited on top.
    void swap() const;
    // Applies a recent color, which moves it to the top, and names it in the notice.
    void applyRecent(const RecentColor& entry) const;
    // Copies every recent color, newest first, as text, and says how many in the notice.
    void copyRecent(RecentColorsText format) const;

    const form::Form& form_;
    const editor::TargetState& state_;
    PreviewNotice* notice_;   // children of the window
    ShownVision* vision_;     // a child of the window
    ColorTransfer* transfer_; // a child of the window
    WindowActions actions_;
    ContrastView* contrast_;
    RecentColorWatch* recent_; // a child of the window
    PreviewMenu* menu_;
    ScreenPick* pick_;
};

} // namespace app
