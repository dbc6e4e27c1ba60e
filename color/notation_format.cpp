// TEMPORARY stand-in until the notations branch lands.
#include "color/notation_format.h"

#include <QColor>

namespace color {

QString FormatBareHex(Rgb c) {
    return QStringLiteral("%1%2%3")
        .arg(c.r, 2, 16, QChar(u'0'))
        .arg(c.g, 2, 16, QChar(u'0'))
        .arg(c.b, 2, 16, QChar(u'0'))
        .toUpper();
}
QString FormatHashHex(Rgb c) { return QStringLiteral("#") + FormatBareHex(c); }
QString FormatCssRgb(Rgb c) {
    return QStringLiteral("rgb(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b);
}
QString FormatCssHsl(Rgb c) {
    const QColor q(c.r, c.g, c.b);
    return QStringLiteral("hsl(%1, %2%, %3%)")
        .arg(std::max(0, q.hslHue()))
        .arg(qRound(q.hslSaturationF() * 100))
        .arg(qRound(q.lightnessF() * 100));
}
QString FormatWindowRgb(Rgb c) {
    return QStringLiteral("RGB ( %1, %2, %3 )").arg(c.r).arg(c.g).arg(c.b);
}
QString FormatCaption(Rgb) { return {}; }
QString FormatWindowDec(Rgb c) {
    return QStringLiteral("DEC ( %1 )").arg(c.r + 256 * c.g + 65536 * c.b);
}

} // namespace color
