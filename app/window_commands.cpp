#include "app/window_commands.h"

#include "app/preview_menu.h"
#include "app/preview_menu_items.h"
#include "color/notation_format.h"

#include <QMenu>
#include <QWidget>

namespace app {

WindowCommands::WindowCommands(QWidget* window, const form::Form& form)
    : transfer_(form), actions_(AddWindowActions(window)) {
    menu_ = new PreviewMenu(window, form.shpBG, [this, &form](QMenu& menu) {
        FillPreviewMenu(menu, PreviewMenuContext{form, actions_, transfer_});
    });
    QObject::connect(actions_.copyHex, &QAction::triggered, window,
                     [this] { transfer_.copy(color::FormatHashHex); });
    QObject::connect(actions_.paste, &QAction::triggered, window, [this] { transfer_.paste(); });
    QObject::connect(actions_.openMenu, &QAction::triggered, window,
                     [window] { RequestMenuOfFocus(window); });
}

} // namespace app
