#include "color/hsl.h"

#include "color/gamut_map.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace color {

Hsl HslOf(Rgb c) {
    const int max = std::max({c.r, c.g, c.b});
    const int min = std::min({c.r, c.g, c.b});
    const int sum = max + min;
    const int spread = max - min;
    Hsl hsl;
    hsl.l = sum / (2.0 * kChannelMax);
    if (spread == 0) {
        return hsl;
    }
    // 1 - |2l - 1| in channel units: the largest spread this lightness allows.
    hsl.s = double(spread) / double(kChannelMax - std::abs(sum - kChannelMax));
    double sector = 0;
    if (max == c.r) {
        sector = double(c.g - c.b) / spread;
        if (sector < 0) {
            sector += 6;
        }
    } else if (max == c.g) {
        sector = double(c.b - c.r) / spread + 2;
    } else {
        sector = double(c.r - c.g) / spread + 4;
    }
    hsl.h = sector * 60;
    return hsl;
}

Triple SrgbOfHsl(double hue, double saturation, double lightness) {
    double h = std::fmod(hue, kFullCircle);
    if (h < 0) {
        h += kFullCircle;
    }
    // CSS Color 4: f(n) = l - a * max(-1, min(k - 3, 9 - k, 1)), k = (n + h / 30) mod 12.
    const double a = saturation * std::min(lightness, 1 - lightness);
    const auto f = [&](double n) {
        const double k = std::fmod(n + h / 30, 12);
        return lightness - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {f(0), f(8), f(4)};
}

Triple SrgbOfHwb(double hue, double white, double black) {
    if (white + black >= 1) {
        const double gray = white / (white + black);
        return {gray, gray, gray};
    }
    Triple rgb = SrgbOfHsl(hue, 1, 0.5);
    for (double& x : rgb) {
        x = x * (1 - white - black) + white;
    }
    return rgb;
}

namespace {

// The hue of the channels in degrees [0, 360), NaN for a gray.
double HueOfSrgb(const Triple& c) {
    const double max = std::max({c[0], c[1], c[2]});
    const double spread = max - std::min({c[0], c[1], c[2]});
    if (!(spread != 0)) {
        return std::nan("");
    }
    double sector = 0;
    if (max == c[0]) {
        sector = (c[1] - c[2]) / spread + (c[1] < c[2] ? 6 : 0);
    } else if (max == c[1]) {
        sector = (c[2] - c[0]) / spread + 2;
    } else {
        sector = (c[0] - c[1]) / spread + 4;
    }
    return sector * 60;
}

double Turned(double hue) {
    return hue >= kFullCircle ? hue - kFullCircle : hue;
}

} // namespace

Triple HslOfSrgb(Triple srgb) {
    const double max = std::max({srgb[0], srgb[1], srgb[2]});
    const double min = std::min({srgb[0], srgb[1], srgb[2]});
    const double l = (max + min) / 2;
    double h = HueOfSrgb(srgb);
    double s = std::isnan(h) || l == 0 || l == 1 ? 0 : (max - l) / std::min(l, 1 - l);
    if (s < 0) {
        h += kFullCircle / 2;
        s = -s;
    }
    return {Turned(h), s, l};
}

Triple HwbOfSrgb(Triple srgb) {
    const double max = std::max({srgb[0], srgb[1], srgb[2]});
    const double min = std::min({srgb[0], srgb[1], srgb[2]});
    return {HueOfSrgb(srgb), min, 1 - max};
}

Rgb RgbOfHsl(Hsl hsl) {
    const Triple rgb = SrgbOfHsl(hsl.h, std::clamp(hsl.s, 0.0, 1.0), std::clamp(hsl.l, 0.0, 1.0));
    return RgbOfSrgb(rgb);
}

} // namespace color
