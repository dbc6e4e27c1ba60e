#include "desktop/clipboard_color.h"

#include "color/notation_parse.h"
#include "color/shown_text.h"

#include <QClipboard>
#include <QColor>
#include <QMimeData>
#include <array>
#include <cstring>

namespace desktop {

void CopyColor(QClipboard& clipboard, const QString& text, color::Rgb color) {
    auto* data = new QMimeData;
    data->setText(text);
    data->setColorData(QColor(color.r, color.g, color.b));
    clipboard.setMimeData(data);
}

QString NoColorReason(QStringView text) {
    const QString reason = QStringLiteral("The clipboard holds no color: ");
    text = text.trimmed();
    return reason + (text.isEmpty() ? QStringLiteral("it holds no text") : color::ShownText(text));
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

ClipboardColor ReadColor(QByteArrayView format, const QByteArray& bytes) {
    QMimeData data;
    if (format == kColorFormat) {
        // Qt takes color data of exactly four channels and keeps any other bytes as they are.
        std::array<quint16, 4> channels{};
        if (bytes.size() == qsizetype(sizeof channels)) {
            std::memcpy(channels.data(), bytes.constData(), sizeof channels);
            data.setColorData(
                QColor::fromRgba64(channels[0], channels[1], channels[2], channels[3]));
        } else {
            data.setData(QString::fromLatin1(format), bytes);
        }
    } else if (format == kLatin1TextFormat) {
        data.setText(QString::fromLatin1(bytes));
    } else {
        data.setText(QString::fromUtf8(bytes));
    }
    return ReadColor(&data);
}

QString TooLongReason() {
    return QStringLiteral("The clipboard holds no color: its text is too long to be a color");
}

ClipboardColor ReadClipboardColor(const QClipboard& clipboard) {
    return ReadColor(clipboard.mimeData());
}

} // namespace desktop
