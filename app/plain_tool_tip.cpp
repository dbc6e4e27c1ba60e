#include "app/plain_tool_tip.h"

#include <QToolTip>
#include <QWidget>

namespace app {

QString PlainToolTip(const QString& text) {
    return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped());
}

void ShowToolTipAt(QWidget* widget, const QString& text) {
    QToolTip::showText(widget->mapToGlobal(widget->rect().center()), PlainToolTip(text), widget);
}

} // namespace app
