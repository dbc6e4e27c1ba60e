#include "color/readable_color.h"

#include "color/contrast.h"
#include "color/hsl.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace color {

namespace {

// HSL lightness rather than CIELAB L*: along HSL lightness every hue and saturation runs
// inside the 8-bit gamut from black to white, so both directions always exist and nothing
// needs clipping (which would change the hue); and the hue and saturation kept are the ones
// the hsl() notation shows. Lightness is stepped in units of 1/510, the resolution of an 8-bit
// color's own lightness (max + min) / 510: a step moves no channel by more than one level, so
// no 8-bit color on the way is skipped.
constexpr int kLightnessSteps = 2 * kChannelMax;

struct Candidate {
    int distance;
    Rgb color;
    double ratio;
};

Rgb AtLightness(Hsl hsl, int step) {
    hsl.l = step / double(kLightnessSteps);
    return RgbOfHsl(hsl);
}

// The first step from `start` in `direction` (-1 or +1) whose color reaches the target against
// `seenOther`, the other color as the reader sees it.
std::optional<Candidate> FirstPassing(Hsl hsl, int start, int direction, Rgb seenOther,
                                      double target, Vision vision) {
    for (int step = start + direction; step >= 0 && step <= kLightnessSteps; step += direction) {
        const Rgb color = AtLightness(hsl, step);
        const double ratio = ContrastRatio(SeenWith(vision, color), seenOther);
        if (ratio >= target) {
            return Candidate{std::abs(step - start), color, ratio};
        }
    }
    return std::nullopt;
}

// The step whose color gives the highest ratio; at equal ratios the darker.
Candidate Best(Hsl hsl, Rgb seenOther, Vision vision) {
    Candidate best{0, AtLightness(hsl, 0), 0};
    for (int step = 0; step <= kLightnessSteps; ++step) {
        const Rgb color = AtLightness(hsl, step);
        const double ratio = ContrastRatio(SeenWith(vision, color), seenOther);
        if (ratio > best.ratio) {
            best = Candidate{step, color, ratio};
        }
    }
    return best;
}

} // namespace

ReadableResult NearestReadable(Rgb edited, Rgb other, double target, Vision vision) {
    const Rgb seenOther = SeenWith(vision, other);
    if (const double now = ContrastRatio(SeenWith(vision, edited), seenOther); now >= target) {
        return {ReadableOutcome::AlreadyPasses, edited, now, {}};
    }
    const Hsl hsl = HslOf(edited);
    const int start =
        std::max({edited.r, edited.g, edited.b}) + std::min({edited.r, edited.g, edited.b});
    const std::optional<Candidate> darker = FirstPassing(hsl, start, -1, seenOther, target, vision);
    const std::optional<Candidate> lighter =
        FirstPassing(hsl, start, +1, seenOther, target, vision);
    if (!darker && !lighter) {
        const Candidate best = Best(hsl, seenOther, vision);
        return {ReadableOutcome::Unreachable, edited, best.ratio, best.color};
    }
    // The smaller step wins; at equal steps the higher ratio, then the darker color.
    const bool takeLighter =
        !darker ||
        (lighter && (lighter->distance < darker->distance ||
                     (lighter->distance == darker->distance && lighter->ratio > darker->ratio)));
    const Candidate& taken = takeLighter ? *lighter : *darker;
    return {ReadableOutcome::Changed, taken.color, taken.ratio, {}};
}

} // namespace color
