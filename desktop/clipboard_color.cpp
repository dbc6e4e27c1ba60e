#include "desktop/clipboard_color.h"

#include "color/copied_color.h"

#include <QClipboard>
#include <QColor>
#include <QMimeData>
#include <array>
#include <cstring>

namespace desktop {
namespace {

// Opens QMimeData's own reading of a format, which gives what the source holds before Qt
// turns a text into a color the way QColor's string parser would.
struct SourceData : QMimeData {
    using QMimeData::retrieveData;
};

// The color data, read only as a color: a QColor (one copied by a Qt program, or the 8 bytes
// Qt reads from the X clipboard) or exactly 8 bytes, four 16-bit channels red, green, blue
// and alpha in the machine's byte order. Anything else is no color data.
std::optional<color::Rgb> ColorData(const QMimeData& data) {
    const QString format = QString::fromLatin1(kColorFormat);
    if (!data.hasFormat(format)) {
        return std::nullopt;
    }
    const auto read = &SourceData::retrieveData;
    const QVariant value = (data.*read)(format, QMetaType(QMetaType::QByteArray));
    QColor c;
    if (value.metaType().id() == QMetaType::QColor) {
        c = value.value<QColor>().toRgb();
    } else if (const QByteArray bytes = value.toByteArray();
               value.metaType().id() == QMetaType::QByteArray && bytes.size() == 8) {
        std::array<char, 8> raw{};
        for (std::size_t i = 0; i < raw.size(); ++i) {
            raw[i] = bytes.at(qsizetype(i));
        }
        std::array<quint16, 4> channel{};
        std::memcpy(channel.data(), raw.data(), raw.size());
        c = QColor(QRgba64::fromRgba64(channel[0], channel[1], channel[2], channel[3]));
    }
    if (!c.isValid()) {
        return std::nullopt;
    }
    return color::Rgb{c.red(), c.green(), c.blue()};
}

} // namespace

ClipboardColor Refusal(const QString& reason) {
    return {std::nullopt, QString(), reason};
}

void CopyColor(QClipboard& clipboard, const QString& text, color::Rgb color) {
    auto* data = new QMimeData;
    data->setText(text);
    data->setColorData(QColor(color.r, color.g, color.b));
    clipboard.setMimeData(data);
}

ClipboardColor ReadColor(const QMimeData* data) {
    const QString empty = QStringLiteral("The clipboard is empty");
    if (data == nullptr || data->formats().isEmpty()) {
        return Refusal(empty);
    }
    if (std::optional<color::Rgb> c = ColorData(*data)) {
        return {c, QString(), QString()};
    }
    if (!data->hasText()) {
        return Refusal(NoTextReason());
    }
    const QString text = data->text();
    if (text.trimmed().isEmpty()) {
        return Refusal(empty);
    }
    color::ColorReading read = color::ReadCopiedColor(text);
    return {read.color, std::move(read.note), std::move(read.refusal), read.alpha};
}

ClipboardColor ReadColor(QByteArrayView format, const QByteArray& bytes) {
    QMimeData data;
    if (format == kColorFormat) {
        data.setData(QString::fromLatin1(format), bytes);
    } else {
        data.setText(DecodeText(format, bytes));
    }
    return ReadColor(&data);
}

QString DecodeText(QByteArrayView format, QByteArray bytes) {
    while (bytes.endsWith('\0')) {
        bytes.chop(1);
    }
    return format == kLatin1TextFormat ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
}

bool Usable(QByteArrayView format, const QByteArray& bytes) {
    return format != kColorFormat || ReadColor(format, bytes).color.has_value();
}

QString TooLongReason() {
    return QStringLiteral("The clipboard's text is too long to be a color");
}

QString NoTextReason() {
    return QStringLiteral("The clipboard holds no text");
}

ClipboardColor ReadClipboardColor(const QClipboard& clipboard) {
    return ReadColor(clipboard.mimeData());
}

} // namespace desktop
