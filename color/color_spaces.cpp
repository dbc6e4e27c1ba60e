#include "color/color_spaces.h"

#include "color/hsl.h"

#include <cmath>
#include <numbers>

namespace color {
namespace {

using Matrix = std::array<Triple, 3>;

constexpr Triple Times(const Matrix& m, const Triple& v) {
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

constexpr Matrix Inverse(const Matrix& m) {
    const auto minor = [&m](int r0, int r1, int c0, int c1) {
        return m[r0][c0] * m[r1][c1] - m[r0][c1] * m[r1][c0];
    };
    const double det =
        m[0][0] * minor(1, 2, 1, 2) - m[0][1] * minor(1, 2, 0, 2) + m[0][2] * minor(1, 2, 0, 1);
    return {{{minor(1, 2, 1, 2) / det, -minor(0, 2, 1, 2) / det, minor(0, 1, 1, 2) / det},
             {-minor(1, 2, 0, 2) / det, minor(0, 2, 0, 2) / det, -minor(0, 1, 0, 2) / det},
             {minor(1, 2, 0, 1) / det, -minor(0, 2, 0, 1) / det, minor(0, 1, 0, 1) / det}}};
}

// Linear-light RGB spaces to XYZ (D65, or D50 for ProPhoto), as CSS Color 4 gives them.
constexpr Matrix kLinearSrgbToXyz{{{506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
                                   {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
                                   {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270}}};
constexpr Matrix kXyzToLinearSrgb{{{12831.0 / 3959, -329.0 / 214, -1974.0 / 3959},
                                   {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
                                   {705.0 / 12673, -2585.0 / 12673, 705.0 / 667}}};
constexpr Matrix kLinearP3ToXyz{{{608311.0 / 1250200, 189793.0 / 714400, 198249.0 / 1000160},
                                 {35783.0 / 156275, 247089.0 / 357200, 198249.0 / 2500400},
                                 {0, 32229.0 / 714400, 5220557.0 / 5000800}}};
constexpr Matrix kLinearA98ToXyz{{{573536.0 / 994567, 263643.0 / 1420810, 187206.0 / 994567},
                                  {591459.0 / 1989134, 6239551.0 / 9945670, 374412.0 / 4972835},
                                  {53769.0 / 1989134, 351524.0 / 4972835, 4929758.0 / 4972835}}};
constexpr Matrix kLinearProphotoToXyzD50{
    {{0.79776664490064230, 0.13518129740053308, 0.03134773412839220},
     {0.28807482881940130, 0.71183523424187300, 0.00008993693872564},
     {0.00000000000000000, 0.00000000000000000, 0.82510460251046020}}};
constexpr Matrix kLinearRec2020ToXyz{
    {{63426534.0 / 99577255, 20160776.0 / 139408157, 47086771.0 / 278816314},
     {26158966.0 / 99577255, 472592308.0 / 697040785, 8267143.0 / 139408157},
     {0, 19567812.0 / 697040785, 295819943.0 / 278816314}}};
// Bradford adaptation from the D50 white to D65.
constexpr Matrix kD50ToD65{{{0.955473421488075, -0.02309845494876471, 0.06325924320057072},
                            {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
                            {0.012314014864481998, -0.020507649298898964, 1.330365926242124}}};
constexpr Triple kD50White{0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

// OKLab from XYZ (D65) through cone responses, and back.
constexpr Matrix kXyzToLms{{{0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
                            {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
                            {0.0481771893596242, 0.2642395317527308, 0.6335478284694309}}};
constexpr Matrix kLmsToXyz{{{1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
                            {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
                            {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816}}};
constexpr Matrix kLmsToOklab{{{0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
                              {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
                              {0.0259040424655478, 0.7827717124575296, -0.8086757549230774}}};
constexpr Matrix kOklabToLms{{{1.0, 0.3963377773761749, 0.2158037573099136},
                              {1.0, -0.1055613458156586, -0.0638541728258133},
                              {1.0, -0.0894841775298119, -1.2914855480194092}}};

// Transfer functions, extended to negative values by symmetry.
template <typename Curve> Triple Each(Triple v, Curve curve) {
    for (double& x : v) {
        x = std::copysign(curve(std::fabs(x)), x);
    }
    return v;
}

double SrgbToLinear(double x) {
    return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
}

double LinearToSrgb(double x) {
    return x > 0.0031308 ? 1.055 * std::pow(x, 1 / 2.4) - 0.055 : 12.92 * x;
}

double A98ToLinear(double x) {
    return std::pow(x, 563.0 / 256);
}

double ProphotoToLinear(double x) {
    return x <= 16.0 / 512 ? x / 16 : std::pow(x, 1.8);
}

double Rec2020ToLinear(double x) {
    return std::pow(x, 2.4);
}

double LinearToA98(double x) {
    return std::pow(x, 256.0 / 563);
}

double LinearToProphoto(double x) {
    return x >= 1.0 / 512 ? std::pow(x, 1 / 1.8) : 16 * x;
}

double LinearToRec2020(double x) {
    return std::pow(x, 1 / 2.4);
}

// CIE Lab (D50) to XYZ (D50).
Triple XyzD50OfLab(Triple lab) {
    constexpr double kappa = 24389.0 / 27;
    constexpr double epsilon = 216.0 / 24389;
    const double f1 = (lab[0] + 16) / 116;
    const double f0 = lab[1] / 500 + f1;
    const double f2 = f1 - lab[2] / 200;
    const auto cube = [&](double f) {
        const double f3 = f * f * f;
        return f3 > epsilon ? f3 : (116 * f - 16) / kappa;
    };
    const double y = lab[0] > kappa * epsilon ? f1 * f1 * f1 : lab[0] / kappa;
    return {cube(f0) * kD50White[0], y * kD50White[1], cube(f2) * kD50White[2]};
}

Triple RectangularOfPolar(Triple lch) {
    const double radians = lch[2] * std::numbers::pi / 180;
    return {lch[0], lch[1] * std::cos(radians), lch[1] * std::sin(radians)};
}

Triple XyzD65OfOklab(Triple oklab) {
    return Times(kLmsToXyz, Each(Times(kOklabToLms, oklab), [](double x) { return x * x * x; }));
}

Triple XyzD65Of(ColorSpace space, Triple v) {
    switch (space) {
    case ColorSpace::Srgb:
        return Times(kLinearSrgbToXyz, Each(v, SrgbToLinear));
    case ColorSpace::SrgbLinear:
        return Times(kLinearSrgbToXyz, v);
    case ColorSpace::DisplayP3:
        return Times(kLinearP3ToXyz, Each(v, SrgbToLinear));
    case ColorSpace::A98Rgb:
        return Times(kLinearA98ToXyz, Each(v, A98ToLinear));
    case ColorSpace::ProphotoRgb:
        return Times(kD50ToD65, Times(kLinearProphotoToXyzD50, Each(v, ProphotoToLinear)));
    case ColorSpace::Rec2020:
        return Times(kLinearRec2020ToXyz, Each(v, Rec2020ToLinear));
    case ColorSpace::XyzD50:
        return Times(kD50ToD65, v);
    case ColorSpace::XyzD65:
        return v;
    case ColorSpace::Lab:
        return Times(kD50ToD65, XyzD50OfLab(v));
    case ColorSpace::Lch:
        return Times(kD50ToD65, XyzD50OfLab(RectangularOfPolar(v)));
    case ColorSpace::Oklab:
        return XyzD65OfOklab(v);
    case ColorSpace::Oklch:
        return XyzD65OfOklab(RectangularOfPolar(v));
    case ColorSpace::Hsl:
    case ColorSpace::Hwb:
        return XyzD65Of(ColorSpace::Srgb, SrgbOf(space, v));
    }
    return v;
}

Triple LabOfXyzD50(Triple xyz) {
    constexpr double kappa = 24389.0 / 27;
    constexpr double epsilon = 216.0 / 24389;
    Triple f{};
    for (std::size_t i = 0; i < 3; ++i) {
        const double x = xyz[i] / kD50White[i];
        f[i] = x > epsilon ? std::cbrt(x) : (kappa * x + 16) / 116;
    }
    return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

// The polar form; a color this close to the gray axis (as colorjs.io tells it) has no hue.
Triple PolarOfRectangular(Triple lab, double grayWithin) {
    if (std::fabs(lab[1]) < grayWithin && std::fabs(lab[2]) < grayWithin) {
        return {lab[0], 0, std::nan("")};
    }
    double hue = std::atan2(lab[2], lab[1]) * 180 / std::numbers::pi;
    hue = hue < 0 ? hue + 360 : hue;
    return {lab[0], std::hypot(lab[1], lab[2]), hue >= 360 ? 0 : hue};
}

Triple OklabOfXyzD65(Triple xyz) {
    return Times(kLmsToOklab, Each(Times(kXyzToLms, xyz), [](double x) { return std::cbrt(x); }));
}

Triple SrgbOfXyzD65(Triple xyz) {
    return Each(Times(kXyzToLinearSrgb, xyz), LinearToSrgb);
}

Triple CoordinatesOfXyzD65(ColorSpace space, Triple xyz) {
    constexpr double kLabGray = 250.0 / 100000;
    constexpr double kOklabGray = 0.8 / 100000;
    switch (space) {
    case ColorSpace::Srgb:
        return SrgbOfXyzD65(xyz);
    case ColorSpace::SrgbLinear:
        return Times(kXyzToLinearSrgb, xyz);
    case ColorSpace::DisplayP3:
        return Each(Times(Inverse(kLinearP3ToXyz), xyz), LinearToSrgb);
    case ColorSpace::A98Rgb:
        return Each(Times(Inverse(kLinearA98ToXyz), xyz), LinearToA98);
    case ColorSpace::ProphotoRgb:
        return Each(Times(Inverse(kLinearProphotoToXyzD50), Times(Inverse(kD50ToD65), xyz)),
                    LinearToProphoto);
    case ColorSpace::Rec2020:
        return Each(Times(Inverse(kLinearRec2020ToXyz), xyz), LinearToRec2020);
    case ColorSpace::XyzD50:
        return Times(Inverse(kD50ToD65), xyz);
    case ColorSpace::XyzD65:
        return xyz;
    case ColorSpace::Lab:
        return LabOfXyzD50(Times(Inverse(kD50ToD65), xyz));
    case ColorSpace::Lch:
        return PolarOfRectangular(LabOfXyzD50(Times(Inverse(kD50ToD65), xyz)), kLabGray);
    case ColorSpace::Oklab:
        return OklabOfXyzD65(xyz);
    case ColorSpace::Oklch:
        return PolarOfRectangular(OklabOfXyzD65(xyz), kOklabGray);
    case ColorSpace::Hsl:
        return HslOfSrgb(SrgbOfXyzD65(xyz));
    case ColorSpace::Hwb:
        return HwbOfSrgb(SrgbOfXyzD65(xyz));
    }
    return xyz;
}

} // namespace

Triple SrgbOf(ColorSpace space, Triple coordinates) {
    switch (space) {
    case ColorSpace::Srgb:
        return coordinates;
    case ColorSpace::Hsl:
        return SrgbOfHsl(coordinates[0], coordinates[1], coordinates[2]);
    case ColorSpace::Hwb:
        return SrgbOfHwb(coordinates[0], coordinates[1], coordinates[2]);
    default:
        return SrgbOfXyzD65(XyzD65Of(space, coordinates));
    }
}

Triple Converted(ColorSpace from, ColorSpace to, Triple coordinates) {
    if (from == to) {
        return coordinates;
    }
    if (to == ColorSpace::Hsl || to == ColorSpace::Hwb) {
        const Triple srgb = SrgbOf(from, coordinates);
        return to == ColorSpace::Hsl ? HslOfSrgb(srgb) : HwbOfSrgb(srgb);
    }
    return CoordinatesOfXyzD65(to, XyzD65Of(from, coordinates));
}

Triple OklabOfSrgb(Triple srgb) {
    return OklabOfXyzD65(XyzD65Of(ColorSpace::Srgb, srgb));
}

Triple SrgbOfOklab(Triple oklab) {
    return SrgbOf(ColorSpace::Oklab, oklab);
}

Triple OklchOfOklab(Triple oklab) {
    double hue = std::atan2(oklab[2], oklab[1]) * 180 / std::numbers::pi;
    if (hue < 0) {
        hue += 360;
    }
    return {oklab[0], std::hypot(oklab[1], oklab[2]), hue >= 360 ? 0 : hue};
}

Triple OklabOfOklch(Triple oklch) {
    return RectangularOfPolar(oklch);
}

} // namespace color
