#include "desktop/clipboard_color.h"

#include "color/notation_parse.h"

#include <QClipboard>
#include <QColor>
#include <QMimeData>

namespace desktop {

void CopyColor(QClipboard& clipboard, const QString& text, color::Rgb color) {
    auto* data = new QMimeData;
    data->setText(text);
    data->setColorData(QColor(color.r, color.g, color.b));
    clipboard.setMimeData(data);
}

namespace {

ClipboardColor Refused(const QString& reason) {
    return {std::nullopt, QString(), reason};
}

} // namespace

ClipboardColor ReadColor(const QMimeData* data) {
    const QString empty = QStringLiteral("The clipboard is empty");
    if (data == nullptr || data->formats().isEmpty()) {
        return Refused(empty);
    }
    if (data->hasColor()) {
        const QColor c = qvariant_cast<QColor>(data->colorData()).toRgb();
        if (c.isValid()) {
            return {color::Rgb{c.red(), c.green(), c.blue()}, QString(), QString()};
        }
    }
    if (!data->hasText()) {
        return Refused(QStringLiteral("The clipboard holds no text"));
    }
    const QString text = data->text();
    if (text.trimmed().isEmpty()) {
        return Refused(empty);
    }
    color::ColorReading read = color::ReadColorText(text);
    return {read.color, std::move(read.note), std::move(read.refusal)};
}

ClipboardColor ReadClipboardColor(const QClipboard& clipboard) {
    return ReadColor(clipboard.mimeData());
}

} // namespace desktop
