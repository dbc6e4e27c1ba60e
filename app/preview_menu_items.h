// What the preview menu holds, in order. The menu is built afresh each time it opens, so
// every item shows the colors and the clipboard of that moment; a new item is one more
// call in FillPreviewMenu.
#pragma once

#include "app/color_transfer.h"
#include "app/contrast_view.h"
#include "app/recent_colors_menu.h"
#include "app/shown_vision.h"
#include "app/window_actions.h"
#include "form/form.h"

#include <functional>

class QMenu;

namespace app {

class PreviewNotice;

struct PreviewMenuContext {
    const form::Form& form;
    const WindowActions& actions;
    ColorTransfer& transfer;
    ContrastView& contrast;
    ShownVision& vision;
    PreviewNotice& notice;
    // Moves the color being edited to the nearest one reaching the ratio.
    std::function<void(double)> makeReadable;
    const RecentColorsMenuContext& recent;
};

void FillPreviewMenu(QMenu& menu, const PreviewMenuContext& context);

// An item that runs command, a window action, and shows the command's shortcut.
QAction* AddCommandItem(QMenu& menu, const QString& text, QAction* command);

} // namespace app
