#include "color/rounding.h"

#include <cmath>
#include <limits>

namespace color {

namespace {

// Nearest integer, ties to even, independent of the floating-point rounding mode. Working on
// the magnitude keeps the fraction exact (whole and magnitude are within a factor of two).
double RoundHalfEven(double x) {
    const double magnitude = std::fabs(x);
    const double whole = std::floor(magnitude);
    const double fraction = magnitude - whole;
    double rounded = whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) {
        rounded = whole + 1.0;
    }
    return std::signbit(x) ? -rounded : rounded;
}

template <typename Int> std::optional<Int> RoundTo(double x) {
    if (!std::isfinite(x)) {
        return std::nullopt;
    }
    const double rounded = RoundHalfEven(x);
    // Both bounds are exact doubles, so the cast below only sees values in range.
    if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Int>::max())) {
        return std::nullopt;
    }
    return static_cast<Int>(rounded);
}

} // namespace

std::optional<std::int32_t> Round32(double x) {
    return RoundTo<std::int32_t>(x);
}

std::optional<std::int16_t> Round16(double x) {
    return RoundTo<std::int16_t>(x);
}

} // namespace color
