#include "color/drawn_contrast.h"

#include "color/color_value.h"
#include "color/contrast.h"
#include "color/gamut_map.h"
#include "color/notation_format.h"
#include "color/notation_parse.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace color {
namespace {

constexpr Rgb kWhite{kChannelMax, kChannelMax, kChannelMax};

int Mixed(int top, double alpha, int bottom) {
    return LevelRounded(alpha * top + (1 - alpha) * bottom);
}

} // namespace

Rgb Composited(Rgb top, double alpha, Rgb bottom) {
    const double a = std::isnan(alpha) ? 1.0 : std::clamp(alpha, 0.0, 1.0);
    return {Mixed(top.r, a, bottom.r), Mixed(top.g, a, bottom.g), Mixed(top.b, a, bottom.b)};
}

DrawnContrast ContrastAsDrawn(Rgb foreground, double foregroundAlpha, Rgb background,
                              double backgroundAlpha) {
    DrawnContrast drawn;
    drawn.background = background;
    drawn.foreground = foreground;
    QStringList said;
    if (backgroundAlpha < 1) {
        drawn.background = Composited(background, backgroundAlpha, kWhite);
        said << QStringLiteral("background at %1 % drawn over white as %2")
                    .arg(OpacityPercent(backgroundAlpha), FormatHashHex(drawn.background));
    }
    if (foregroundAlpha < 1) {
        drawn.foreground = Composited(foreground, foregroundAlpha, drawn.background);
        said << QStringLiteral("foreground at %1 % drawn over the background as %2")
                    .arg(OpacityPercent(foregroundAlpha), FormatHashHex(drawn.foreground));
    }
    drawn.ratio = ContrastRatio(drawn.foreground, drawn.background);
    drawn.composited = said.join(QStringLiteral("; "));
    return drawn;
}

} // namespace color
