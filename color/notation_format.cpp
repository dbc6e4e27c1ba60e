#include "color/notation_format.h"

namespace color {

QString FormatHashHex(Rgb) {
    return {};
}
QString FormatBareHex(Rgb) {
    return {};
}
QString FormatCssRgb(Rgb) {
    return {};
}
QString FormatCssHsl(Rgb) {
    return {};
}
QString FormatWindowRgb(Rgb) {
    return {};
}
QString FormatWindowDec(Rgb) {
    return {};
}
QString FormatCaption(Rgb) {
    return {};
}

} // namespace color
