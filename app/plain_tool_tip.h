// Tooltips whose text comes from outside (the clipboard) are shown as plain text: Qt would
// otherwise render a text that looks like markup as rich text.
#pragma once

#include <QString>

class QWidget;

namespace app {

// The tooltip text that shows text exactly, on one line.
QString PlainToolTip(const QString& text);

// Shows text as a tooltip over the middle of the preview's widget.
void ShowToolTipAt(QWidget* widget, const QString& text);

} // namespace app
