#include "app/window_commands.h"

#include "app/contrast_view.h"
#include "app/field_paste.h"
#include "app/preview_menu.h"
#include "app/preview_menu_items.h"
#include "app/preview_notice.h"
#include "app/readable_notice.h"
#include "app/recent_color_watch.h"
#include "app/screen_pick.h"
#include "app/shown_vision.h"
#include "color/contrast.h"
#include "color/notation_format.h"
#include "color/palette_text.h"
#include "color/readable_color.h"
#include "editor/apply_color.h"
#include "editor/chosen_colors.h"
#include "editor/swap_colors.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QWidget>

namespace app {

WindowCommands::WindowCommands(QWidget* window, const form::Form& form,
                               const editor::TargetState& state)
    : form_(form), state_(state), notice_(new PreviewNotice(window, form)),
      vision_(new ShownVision(window, form)), transfer_(new ColorTransfer(form, state, *notice_)),
      actions_(AddWindowActions(window)),
      contrast_(new ContrastView(window, form, state, *vision_)),
      recent_(new RecentColorWatch(form, state)) {
    menu_ = new PreviewMenu(window, form.shpBG, [this](QMenu& menu) {
        const RecentColorsMenuContext recent{
            recent_->colors(), form_.frmRGB->devicePixelRatio(),
            [this](const RecentColor& entry) { applyRecent(entry); },
            [this](RecentColorsText format) {
                copyRecent(format);
            }};
        FillPreviewMenu(menu, PreviewMenuContext{form_, actions_, *transfer_, *contrast_, *vision_,
                                                 *notice_, [this](double t) { makeReadable(t); },
                                                 recent});
    });
    QObject::connect(actions_.copyHex, &QAction::triggered, window,
                     [this] { transfer_->copy(color::FormatHashHex); });
    QObject::connect(actions_.paste, &QAction::triggered, window, [this] { transfer_->paste(); });
    new FieldPaste(form, *notice_); // a child of the window
    QObject::connect(transfer_, &ColorTransfer::copied, recent_,
                     [this](color::Rgb c) { recent_->enter(c, ColorSource::Copied); });
    QObject::connect(transfer_, &ColorTransfer::pasted, recent_,
                     [this](color::Rgb c) { recent_->enter(c, ColorSource::Pasted); });
    QObject::connect(actions_.swap, &QAction::triggered, window, [this] { swap(); });
    // A picked color is applied as a pasted one and named in the notice; a pick that cannot be
    // made says why where the user looks.
    pick_ = new ScreenPick(
        window,
        [this](color::Rgb c) {
            if (editor::ApplyColor(form_, c)) {
                recent_->enter(c, ColorSource::Picked);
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
    if (result.outcome == color::ReadableOutcome::Changed) {
        if (!editor::ApplyColor(form_, result.color)) {
            return;
        }
        recent_->enter(result.color, ColorSource::MadeReadable);
    }
    // The change shows on the preview only, and only with the readout on; say what was made.
    if (const QString said = ReadableNotice(result, target, vision); !said.isEmpty()) {
        notice_->show(said);
    }
}

void WindowCommands::swap() const {
    const color::Rgb edited = editor::EditedColor(form_);
    // Its own switches enter the same two colors as edited; entered again, they say swapped.
    editor::SwapColors(form_, state_);
    const color::Rgb now = editor::EditedColor(form_);
    if (now != edited) {
        recent_->enter(edited, ColorSource::Swapped);
        recent_->enter(now, ColorSource::Swapped);
    }
}

void WindowCommands::applyRecent(const RecentColor& entry) const {
    if (editor::ApplyColor(form_, entry.color)) {
        recent_->enter(entry.color, entry.source);
        notice_->show(QStringLiteral("Applied %1").arg(color::FormatHashHex(entry.color)));
    }
}

void WindowCommands::copyRecent(RecentColorsText format) const {
    const std::vector<color::Rgb> colors = recent_->colors().colors();
    const bool css = format == RecentColorsText::CssCustomProperties;
    QGuiApplication::clipboard()->setText(
        css ? color::FormatCssCustomProperties(colors)
            : color::FormatGimpPalette(colors, QStringLiteral("Recent colors")));
    const qsizetype count = static_cast<qsizetype>(colors.size());
    notice_->show(
        QStringLiteral("Copied %1 %2 as %3")
            .arg(count)
            .arg(count == 1 ? QStringLiteral("color") : QStringLiteral("colors"),
                 css ? QStringLiteral("CSS custom properties") : QStringLiteral("a GIMP palette")));
}

} // namespace app
