// Tooltips whose text comes from outside (the clipboard) are shown as plain text: Qt would
// otherwise render a text that looks like markup as rich text.
#pragma once

#include <QString>

namespace app {

// The tooltip text that shows text exactly, on one line.
QString PlainToolTip(const QString& text);

} // namespace app
