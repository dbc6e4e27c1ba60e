// The clipboard as a source and a target of whole colors: a copied color goes there as text
// and as color data; a pasted one is read from the color data, else from the text.
#pragma once

#include "color/rgb.h"

#include <QString>
#include <QStringView>
#include <optional>

class QClipboard;
class QMimeData;

namespace desktop {

// What a paste found: a color, or why there is none.
struct ClipboardColor {
    std::optional<color::Rgb> color;
    QString refusal;
};

// Puts text on the clipboard together with the color itself, for programs that take a color
// from the clipboard.
void CopyColor(QClipboard& clipboard, const QString& text, color::Rgb color);

// The color data if it is a color (exactly 8 bytes, or a Qt program's color), else the color
// the text holds with blanks around it.
ClipboardColor ReadColor(const QMimeData* data);
ClipboardColor ReadClipboardColor(const QClipboard& clipboard);

// "The clipboard holds no color: " and the start of text, cut to about 40 characters, with
// control and formatting characters shown as blanks.
QString NoColorReason(QStringView text);

} // namespace desktop
