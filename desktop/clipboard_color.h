// The clipboard as a source and a target of whole colors: a copied color goes there as text
// and as color data; a pasted one is read from the color data, else from the text.
#pragma once

#include "color/rgb.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

class QClipboard;
class QMimeData;

namespace desktop {

// What a paste found: a color, with a note when it was changed to be shown, or why there is
// none.
struct ClipboardColor {
    std::optional<color::Rgb> color;
    QString note;     // empty when the color was read as written
    QString refusal;  // empty when there is a color
    double alpha = 1; // the opacity the text gave the color, which the color leaves out
};

// A reading without a color, for reason.
ClipboardColor Refusal(const QString& reason);

// Puts text on the clipboard together with the color itself, for programs that take a color
// from the clipboard.
void CopyColor(QClipboard& clipboard, const QString& text, color::Rgb color);

// The formats another program's clipboard is read in, best first: the color itself, then its
// text in UTF-8 under either name, in Latin-1, and last as text of no named charset (read as
// UTF-8).
inline constexpr QByteArrayView kColorFormat = "application/x-color";
inline constexpr QByteArrayView kLatin1TextFormat = "STRING";
inline constexpr QByteArrayView kTextFormats[] = {"UTF8_STRING", "text/plain;charset=utf-8",
                                                  kLatin1TextFormat, "text/plain"};

// The text of bytes sent in one of the text formats, decoded by the format, without the
// trailing NULs some programs send with it.
QString DecodeText(QByteArrayView format, QByteArray bytes);
// Whether what an owner sent in format is worth taking: color data only when it is a color.
bool Usable(QByteArrayView format, const QByteArray& bytes);

// The color data if it is a color (exactly 8 bytes, or a Qt program's color), else the color
// the text holds, alone or in the code around it; a text that holds none is refused with the
// reason color::ReadCopiedColor gives. Nothing at all, or nothing but blanks, is "The clipboard is
// empty"; data without text (an image, say) "The clipboard holds no text".
ClipboardColor ReadColor(const QMimeData* data);
ClipboardColor ReadClipboardColor(const QClipboard& clipboard);
// The same for the bytes of one of the formats above: color data as it stands, text decoded
// by its format.
ClipboardColor ReadColor(QByteArrayView format, const QByteArray& bytes);

// A clipboard text longer than any color is refused unread past this many bytes.
inline constexpr qsizetype kLongestColorBytes = 64 * 1024;
QString TooLongReason();
// A clipboard whose program offers neither color data nor text.
QString NoTextReason();

} // namespace desktop
