#include "color/hsl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace color {

namespace {

// A value in [0, 1] as a channel, rounded to nearest with halves up; the clamp keeps the
// conversion to int in range whatever rounding error the caller brings.
int ChannelOf(double unit) {
    const double scaled = std::clamp(unit, 0.0, 1.0) * kChannelMax;
    return static_cast<int>(std::floor(scaled + 0.5));
}

} // namespace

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

Rgb RgbOfHsl(Hsl hsl) {
    double h = std::fmod(hsl.h, kFullCircle);
    if (h < 0) {
        h += kFullCircle;
    }
    const double s = std::clamp(hsl.s, 0.0, 1.0);
    const double l = std::clamp(hsl.l, 0.0, 1.0);
    // CSS Color 4: f(n) = l - a * max(-1, min(k - 3, 9 - k, 1)), k = (n + h / 30) mod 12.
    const double a = s * std::min(l, 1 - l);
    const auto f = [&](double n) {
        const double k = std::fmod(n + h / 30, 12);
        return l - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {ChannelOf(f(0)), ChannelOf(f(8)), ChannelOf(f(4))};
}

} // namespace color
