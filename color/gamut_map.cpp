#include "color/gamut_map.h"

#include <cmath>

namespace color {
namespace {

// deltaEOK below this is not seen; the search stops when the chroma interval is this narrow.
constexpr double kJustNoticeable = 0.02;
constexpr double kChromaEpsilon = 0.0001;
// An exact half comes out of a few operations on doubles a few units in the last place below
// (1 - 0.3 - 0.5 is 0.19999999999999998): within this of a half, a level is taken as the half.
// Only a text written with a dozen significant digits can land there otherwise.
constexpr double kHalfSlack = 1e-9;

double DeltaEok(Triple oneSrgb, Triple twoOklab) {
    const Triple one = OklabOfSrgb(oneSrgb);
    return std::hypot(one[0] - twoOklab[0], one[1] - twoOklab[1], one[2] - twoOklab[2]);
}

} // namespace

bool InSrgbGamut(Triple srgb) {
    for (double x : srgb) {
        if (!(x >= 0 && x <= 1)) {
            return false;
        }
    }
    return true;
}

Triple ClippedToSrgb(Triple srgb) {
    for (double& x : srgb) {
        x = x >= 1 ? 1 : x > 0 ? x : 0;
    }
    return srgb;
}

int LevelRounded(double level) {
    const double held = level >= kChannelMax ? kChannelMax : level > 0 ? level : 0;
    const double whole = std::floor(held);
    return static_cast<int>(held - whole >= 0.5 - kHalfSlack ? whole + 1 : whole);
}

int ChannelOfUnit(double unit) {
    const double clipped = unit >= 1 ? 1 : unit > 0 ? unit : 0;
    return LevelRounded(clipped * kChannelMax);
}

Rgb RgbOfSrgb(Triple srgb) {
    return {ChannelOfUnit(srgb[0]), ChannelOfUnit(srgb[1]), ChannelOfUnit(srgb[2])};
}

Triple SrgbOfRgb(Rgb c) {
    return {c.r / double(kChannelMax), c.g / double(kChannelMax), c.b / double(kChannelMax)};
}

Triple MapIntoSrgb(Triple srgb, Triple oklab) {
    if (InSrgbGamut(srgb)) {
        return srgb;
    }
    Triple current = OklchOfOklab(oklab);
    if (!(current[0] < 1)) {
        return {1, 1, 1};
    }
    if (!(current[0] > 0)) {
        return {0, 0, 0};
    }
    const auto srgbOf = [](Triple oklch) {
        return SrgbOfOklab(OklabOfOklch(oklch));
    };
    Triple clipped = ClippedToSrgb(srgb);
    if (DeltaEok(clipped, OklabOfOklch(current)) < kJustNoticeable) {
        return clipped;
    }
    double min = 0;
    double max = current[1];
    bool minInGamut = true;
    while (max - min > kChromaEpsilon) {
        const double chroma = (min + max) / 2;
        current[1] = chroma;
        const Triple mapped = srgbOf(current);
        if (minInGamut && InSrgbGamut(mapped)) {
            min = chroma;
            continue;
        }
        clipped = ClippedToSrgb(mapped);
        const double e = DeltaEok(clipped, OklabOfOklch(current));
        if (e < kJustNoticeable) {
            if (kJustNoticeable - e < kChromaEpsilon) {
                return clipped;
            }
            minInGamut = false;
            min = chroma;
        } else {
            max = chroma;
        }
    }
    return clipped;
}

} // namespace color
