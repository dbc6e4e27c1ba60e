// The clipboard as a source and a target of whole colors: a copied color goes there as text
// and as color data; a pasted one is read from the color data, else from the text.
#pragma once

#include "color/rgb.h"

#include <QString>
#include <optional>

class QClipboard;
class QMimeData;

namespace desktop {

// What a paste found: a color, with a note when it was changed to be shown, or why there is
// none.
struct ClipboardColor {
    std::optional<color::Rgb> color;
    QString note;    // empty when the color was read as written
    QString refusal; // empty when there is a color
};

// Puts text on the clipboard together with the color itself, for programs that take a color
// from the clipboard.
void CopyColor(QClipboard& clipboard, const QString& text, color::Rgb color);

// The color data if it is a color (exactly 8 bytes, or a Qt program's color), else the color
// the text holds with blanks around it; a text that holds none is refused with the reason
// color::ReadColorText gives. Nothing at all, or nothing but blanks, is "The clipboard is
// empty"; data without text (an image, say) "The clipboard holds no text".
ClipboardColor ReadColor(const QMimeData* data);
ClipboardColor ReadClipboardColor(const QClipboard& clipboard);

} // namespace desktop
