#include "app/plain_tool_tip.h"

namespace app {

QString PlainToolTip(const QString& text) {
    return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped());
}

} // namespace app
