// The clipboard as a source and a target of whole colors: a copied color goes there as text
// and as color data; a pasted one is read from the color data, else from the text.
#pragma once

#include "color/rgb.h"

#include <QByteArray>
#include <QByteArrayView>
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

// The formats another program's clipboard is read in, best first: the color itself, then
// its text in UTF-8 under either name, then in Latin-1.
inline constexpr QByteArrayView kColorFormat = "application/x-color";
inline constexpr QByteArrayView kUtf8TextFormats[] = {"UTF8_STRING", "text/plain;charset=utf-8"};
inline constexpr QByteArrayView kLatin1TextFormat = "STRING";

// The color data if it is a color (exactly 8 bytes, or a Qt program's color), else the color
// the text holds with blanks around it.
ClipboardColor ReadColor(const QMimeData* data);
ClipboardColor ReadClipboardColor(const QClipboard& clipboard);
// The same for the bytes of one of the formats above: color data as it stands, text decoded
// by its format.
ClipboardColor ReadColor(QByteArrayView format, const QByteArray& bytes);

// A clipboard text longer than any color is refused unread past this many bytes.
inline constexpr qsizetype kLongestColorBytes = 64 * 1024;
QString TooLongReason();

// "The clipboard holds no color: " and the start of text, cut to about 40 characters, with
// control and formatting characters shown as blanks.
QString NoColorReason(QStringView text);

} // namespace desktop
