#include "app/window_commands.h"

#include "app/contrast_view.h"
#include "app/preview_menu.h"
#include "app/preview_menu_items.h"
#include "app/preview_notice.h"
#include "app/readable_notice.h"
#include "app/screen_pick.h"
#include "app/shown_vision.h"
#include "color/contrast.h"
#include "color/notation_format.h"
#include "color/readable_color.h"
#include "editor/apply_color.h"
#include "editor/chosen_colors.h"
#include "editor/swap_colors.h"

#include <QAbstractButton>
#include <QMenu>
#include <QWidget>

namespace app {

WindowCommands::WindowCommands(QWidget* window, const form::Form& form,
                               const editor::TargetState& state)
    : form_(form), state_(state), notice_(new PreviewNotice(window, form)),
      vision_(new ShownVision(window, form)), transfer_(new ColorTransfer(form, *notice_)),
      actions_(AddWindowActions(window)),
      contrast_(new ContrastView(window, form, state, *vision_)) {
    menu_ = new PreviewMenu(window, form.shpBG, [this](QMenu& menu) {
        FillPreviewMenu(menu, PreviewMenuContext{form_, actions_, *transfer_, *contrast_, *vision_,
                                                 *notice_, [this](double t) {
                                                     makeReadable(t);
                                                 }});
    });
    QObject::connect(actions_.copyHex, &QAction::triggered, window,
                     [this] { transfer_->copy(color::FormatHashHex); });
    QObject::connect(actions_.paste, &QAction::triggered, window, [this] { transfer_->paste(); });
    QObject::connect(actions_.swap, &QAction::triggered, window,
                     [this] { editor::SwapColors(form_, state_); });
    // A picked color is applied as a pasted one and named in the notice; a pick that cannot be
    // made says why where the user looks.
    pick_ = new ScreenPick(
        window,
        [this](color::Rgb c) {
            if (editor::ApplyColor(form_, c)) {
                notice_->show(QStringLiteral("Picked %1").arg(color::FormatHashHex(c)));
            }
        },
        [this](const QString& reason) { notice_->show(reason); });
    QObject::connect(actions_.pick, &QAction::triggered, pick_, &ScreenPick::start);
    // A pick is for the color being edited when it began, never for the other one.
    QObject::connect(form.optFG, &QAbstractButton::toggled, pick_, &ScreenPick::abandon);
    QObject::connect(actions_.openMenu, &QAction::triggered, window,
                     [window] { RequestMenuOfFocus(window); });
}

void WindowCommands::makeReadable(double target) const {
    const color::Vision vision = vision_->vision();
    const color::ReadableResult result = color::NearestReadable(
        editor::EditedColor(form_), editor::OtherColor(form_, state_), target, vision);
    if (result.outcome == color::ReadableOutcome::Changed &&
        !editor::ApplyColor(form_, result.color)) {
        return;
    }
    // The change shows on the preview only, and only with the readout on; say what was made.
    if (const QString said = ReadableNotice(result, target, vision); !said.isEmpty()) {
        notice_->show(said);
    }
}

} // namespace app
