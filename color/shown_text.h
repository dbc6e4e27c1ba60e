// A text from outside (the clipboard, the command line) as a one-line message quotes it: its
// start only, with the characters that would break, hide or reorder the line shown as blanks.
#pragma once

#include <QString>
#include <QStringView>

namespace color {

// How much of a refused text a message shows, in characters.
inline constexpr qsizetype kShownTextLength = 40;

// The first length characters of text, control, formatting and line-breaking characters as
// blanks, followed by "…" when text is longer. A surrogate pair counts as one character and is
// kept whole.
QString ShownText(QStringView text, qsizetype length = kShownTextLength);

} // namespace color
