#include "color/vision_simulation.h"

#include "color/linear_light.h"

#include <array>

namespace color {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes, "A Physiologically-based Model for Simulation of Color
// Vision Deficiency", IEEE TVCG 15(6), 2009: the severity 1.0 matrices, on linear RGB.
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia{{{1.255528, -0.076749, -0.178779},
                              {-0.078411, 0.930809, 0.147602},
                              {0.004733, 0.691367, 0.303900}}};

// Decoded to linear light, multiplied, then held to 0..1 and encoded again.
Rgb Transformed(const Matrix& m, Rgb c) {
    const std::array<double, 3> linear{LinearChannel(c.r), LinearChannel(c.g), LinearChannel(c.b)};
    std::array<int, 3> seen{};
    for (std::size_t row = 0; row < 3; ++row) {
        seen[row] =
            EncodedChannel(m[row][0] * linear[0] + m[row][1] * linear[1] + m[row][2] * linear[2]);
    }
    return {seen[0], seen[1], seen[2]};
}

} // namespace

Rgb SeenWith(Vision vision, Rgb color) {
    switch (vision) {
    case Vision::Typical:
        return color;
    case Vision::Protanopia:
        return Transformed(kProtanopia, color);
    case Vision::Deuteranopia:
        return Transformed(kDeuteranopia, color);
    case Vision::Tritanopia:
        return Transformed(kTritanopia, color);
    case Vision::Achromatopsia: {
        // Only the light is left: the gray of the same relative luminance.
        const int gray = EncodedChannel(RelativeLuminance(color));
        return {gray, gray, gray};
    }
    }
    return color;
}

QString VisionName(Vision vision) {
    switch (vision) {
    case Vision::Typical:
        return QStringLiteral("typical vision");
    case Vision::Protanopia:
        return QStringLiteral("protanopia");
    case Vision::Deuteranopia:
        return QStringLiteral("deuteranopia");
    case Vision::Tritanopia:
        return QStringLiteral("tritanopia");
    case Vision::Achromatopsia:
        return QStringLiteral("achromatopsia");
    }
    return {};
}

} // namespace color
