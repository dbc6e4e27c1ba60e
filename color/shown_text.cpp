#include "color/shown_text.h"

#include <QChar>

namespace color {
namespace {

// Characters that would break, hide or reorder the shown line.
bool IsShownAsBlank(QChar c) {
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

QString ShownText(QStringView text, qsizetype length) {
    QString shown;
    qsizetype i = 0;
    while (i < text.size() && shown.size() < length) {
        // A surrogate pair is one character: kept whole or shown as one blank.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            if (QChar::category(code) == QChar::Other_Format) {
                shown += u' ';
            } else {
                shown += text.sliced(i, 2);
            }
            i += 2;
            continue;
        }
        shown += IsShownAsBlank(text[i]) ? QChar(u' ') : text[i];
        ++i;
    }
    if (i < text.size()) {
        shown += u'…';
    }
    return shown;
}

} // namespace color
