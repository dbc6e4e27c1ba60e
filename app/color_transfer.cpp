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
    const QString text = format(color);
    desktop::CopyColor(*QGuiApplication::clipboard(), text, color);
    notice_.show(QStringLiteral("Copied ") + text);
}

void ColorTransfer::paste() const {
    const desktop::ClipboardColor read = desktop::ReadClipboardColor(*QGuiApplication::clipboard());
    if (!read.color) {
        notice_.show(read.refusal);
        return;
    }
    editor::ApplyColor(form_, *read.color);
    // Shown once the color is in place, which takes any earlier notice away.
    if (!read.note.isEmpty()) {
        notice_.show(read.note);
    }
}

} // namespace app
