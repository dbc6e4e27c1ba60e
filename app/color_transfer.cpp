#include "app/color_transfer.h"

#include "app/preview_notice.h"
#include "desktop/clipboard_color.h"
#include "editor/apply_color.h"
#include "editor/chosen_colors.h"

#include <QClipboard>
#include <QGuiApplication>

namespace app {

void ColorTransfer::copy(ColorFormat format) const {
    const color::Rgb color = editor::EditedColor(form_);
    desktop::CopyColor(*QGuiApplication::clipboard(), format(color), color);
}

void ColorTransfer::paste() const {
    const desktop::ClipboardColor read = desktop::ReadClipboardColor(*QGuiApplication::clipboard());
    if (!read.color) {
        notice_.show(read.refusal);
        return;
    }
    editor::ApplyColor(form_, *read.color);
}

} // namespace app
