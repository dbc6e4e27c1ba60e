#include "color/linear_light.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace color {
namespace {

const std::array<double, kChannelMax + 1>& LinearChannels() {
    static const std::array<double, kChannelMax + 1> table = [] {
        std::array<double, kChannelMax + 1> t{};
        for (int v = 0; v <= kChannelMax; ++v) {
            const double c = v / double(kChannelMax);
            t[static_cast<std::size_t>(v)] =
                c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table;
}

} // namespace

double LinearChannel(int value) {
    return LinearChannels()[static_cast<std::size_t>(std::clamp(value, 0, kChannelMax))];
}

int EncodedChannel(double linear) {
    // NaN is held to black, so the conversion below always has a value from 0 to 255.
    const double l = std::isnan(linear) ? 0.0 : std::clamp(linear, 0.0, 1.0);
    const double encoded = l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
    return static_cast<int>(std::lround(std::clamp(encoded, 0.0, 1.0) * kChannelMax));
}

double RelativeLuminance(Rgb c) {
    return 0.2126 * LinearChannel(c.r) + 0.7152 * LinearChannel(c.g) + 0.0722 * LinearChannel(c.b);
}

} // namespace color
