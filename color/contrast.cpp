#include "color/contrast.h"

namespace color {

double ContrastRatio(Rgb, Rgb) {
    return 1.0;
}
ContrastVerdict JudgeContrast(double) {
    return {false, false, false, false};
}
QString RatioText(double) {
    return {};
}
QString ContrastSummary(double) {
    return {};
}
QStringList ContrastLines(double) {
    return {};
}
QString ContrastReport(double) {
    return {};
}

} // namespace color
