#include "color/palette_text.h"

#include "color/notation_format.h"

namespace color {
namespace {

QString LowerHashHex(Rgb c) {
    return FormatHashHex(c).toLower();
}

} // namespace

QString FormatCssCustomProperties(std::span<const Rgb> colors) {
    QString text;
    qsizetype number = 0;
    for (const Rgb c : colors) {
        ++number;
        text += QStringLiteral("--color-%1: %2;\n").arg(number).arg(LowerHashHex(c));
    }
    return text;
}

QString FormatGimpPalette(std::span<const Rgb> colors, const QString& name) {
    QString oneLine = name;
    oneLine.replace(u'\r', u' ').replace(u'\n', u' ');
    QString text =
        QStringLiteral("GIMP Palette\nName: %1\nColumns: %2\n#\n").arg(oneLine).arg(colors.size());
    for (const Rgb c : colors) {
        text += QStringLiteral("%1 %2 %3\t%4\n")
                    .arg(c.r, 3)
                    .arg(c.g, 3)
                    .arg(c.b, 3)
                    .arg(LowerHashHex(c));
    }
    return text;
}

} // namespace color
