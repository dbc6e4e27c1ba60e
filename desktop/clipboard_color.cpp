#include "desktop/clipboard_color.h"

#include "color/notation_parse.h"

#include <QClipboard>
#include <QColor>
#include <QMimeData>

namespace desktop {
namespace {

// How much of a refused text is shown, in characters.
constexpr qsizetype kShownLength = 40;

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

void CopyColor(QClipboard& clipboard, const QString& text, color::Rgb color) {
    auto* data = new QMimeData;
    data->setText(text);
    data->setColorData(QColor(color.r, color.g, color.b));
    clipboard.setMimeData(data);
}

QString NoColorReason(QStringView text) {
    text = text.trimmed();
    if (text.isEmpty()) {
        return QStringLiteral("The clipboard holds no color: it holds no text");
    }
    QString shown;
    qsizetype i = 0;
    while (i < text.size() && shown.size() < kShownLength) {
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
    return QStringLiteral("The clipboard holds no color: ") + shown;
}

ClipboardColor ReadColor(const QMimeData* data) {
    if (data == nullptr) {
        return {std::nullopt, NoColorReason(QStringView())};
    }
    if (data->hasColor()) {
        const QColor c = qvariant_cast<QColor>(data->colorData()).toRgb();
        if (c.isValid()) {
            return {color::Rgb{c.red(), c.green(), c.blue()}, QString()};
        }
    }
    const QString text = data->text();
    if (std::optional<color::Rgb> c = color::ParseColor(text)) {
        return {c, QString()};
    }
    return {std::nullopt, NoColorReason(text)};
}

ClipboardColor ReadClipboardColor(const QClipboard& clipboard) {
    return ReadColor(clipboard.mimeData());
}

} // namespace desktop
