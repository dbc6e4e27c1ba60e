// What reading a pasted color costs: the refusal of long texts of digits, which must stay
// linear in the length and far inside a frame per kilobyte, a text of each notation family, a
// color in the code around it, and gamut mapping on its own.
#include "color/color_spaces.h"
#include "color/copied_color.h"
#include "color/gamut_map.h"
#include "color/notation_format.h"
#include "color/notation_parse.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

enum class Wrapping { Bare, InRgb, InDec };

QString DigitsText(Wrapping wrapping, qsizetype digits) {
    const QString run(digits, u'9');
    switch (wrapping) {
    case Wrapping::Bare:
        return run;
    case Wrapping::InRgb:
        return QStringLiteral("rgb(%1, 0)").arg(run);
    case Wrapping::InDec:
        return QStringLiteral("DEC ( %1 )").arg(run);
    }
    return run;
}

// Refusing a long text, timed per KiB of it.
void TimeRefusal(benchmark::State& state, const QString& text,
                 color::ColorReading (*read)(QStringView)) {
    if (read(text).color) {
        state.SkipWithError("the text was accepted");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(read(text));
    }
    state.SetComplexityN(state.range(0));
    state.counters["time_per_KiB"] =
        benchmark::Counter(double(state.iterations()) * double(state.range(0)) / 1024,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Refusing 1 KB to 1 MB of digits: bare, as a channel of an rgb() one value short, or as a color
// number far out of range.
void BM_RefuseDigits(benchmark::State& state, Wrapping wrapping) {
    TimeRefusal(state, DigitsText(wrapping, qsizetype(state.range(0))), color::ReadColorText);
}
BENCHMARK_CAPTURE(BM_RefuseDigits, bare, Wrapping::Bare)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 20)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_RefuseDigits, rgb, Wrapping::InRgb)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 20)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_RefuseDigits, dec, Wrapping::InDec)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 20)
    ->Complexity(benchmark::oN);

void BM_Parse(benchmark::State& state, const char* text) {
    const QString pasted = QString::fromUtf8(text);
    if (!color::ParseColor(pasted)) {
        state.SkipWithError("the text was refused");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(color::ParseColor(pasted));
    }
}
BENCHMARK_CAPTURE(BM_Parse, hash, "#1A2B3C");
BENCHMARK_CAPTURE(BM_Parse, hash_alpha, "#1A2B3C80");
BENCHMARK_CAPTURE(BM_Parse, zero_x, "0x1A2B3C");
BENCHMARK_CAPTURE(BM_Parse, rgb, "rgb(26, 43, 60)");
BENCHMARK_CAPTURE(BM_Parse, rgb_spaces_alpha, "rgb(10.2% 43 6e1 / 50%)");
BENCHMARK_CAPTURE(BM_Parse, hsl, "hsl(210, 39.5%, 16.9%)");
BENCHMARK_CAPTURE(BM_Parse, hsl_units, "hsla(0.5833turn 39.5% 16.9% / 1)");
BENCHMARK_CAPTURE(BM_Parse, hwb, "hwb(210 10.2% 76.5%)");
BENCHMARK_CAPTURE(BM_Parse, lab, "lab(29.2345% 39.3825 20.0664)");
BENCHMARK_CAPTURE(BM_Parse, lch, "lch(29.2345% 44.2 27)");
BENCHMARK_CAPTURE(BM_Parse, oklab, "oklab(40.101% 0.1147 0.0453)");
BENCHMARK_CAPTURE(BM_Parse, oklch, "oklch(40.101% 0.12332 21.555)");
BENCHMARK_CAPTURE(BM_Parse, color_display_p3, "color(display-p3 0.5 0.3 0.2)");
BENCHMARK_CAPTURE(BM_Parse, color_prophoto, "color(prophoto-rgb 0.36589 0.41717 0.31333)");
BENCHMARK_CAPTURE(BM_Parse, caption, "RGB ( 26, 43, 60 )\r\nDEC ( 3943194 )");
BENCHMARK_CAPTURE(BM_Parse, dec, "DEC ( 3943194 )");
BENCHMARK_CAPTURE(BM_Parse, name, "lightgoldenrodyellow");
// Outside sRGB: the reading, its note and the gamut mapping together.
BENCHMARK_CAPTURE(BM_Parse, oklch_outside, "oklch(90% 0.4 30)");
BENCHMARK_CAPTURE(BM_Parse, display_p3_outside, "color(display-p3 1 0 0)");

// CSS Color 5 and CSS math inside the functions.
BENCHMARK_CAPTURE(BM_Parse, color_mix, "color-mix(in srgb, #1a2b3c 40%, rgb(200 30 90))");
BENCHMARK_CAPTURE(BM_Parse, color_mix_oklch_longer,
                  "color-mix(in oklch longer hue, #1a2b3c, lab(60 20 -30) 30%)");
BENCHMARK_CAPTURE(BM_Parse, relative_hsl, "hsl(from #1a2b3c calc(h + 180) s l / alpha)");
BENCHMARK_CAPTURE(BM_Parse, calc_rgb, "rgb(calc(26 * 2 - 26) min(43, 50) clamp(0, 60, 255))");
BENCHMARK_CAPTURE(BM_Parse, comments, "/* brand */ rgb(26/**/43 /* b */ 60) /* end */");

enum class Long { CalcSum, Comments, MixDepth };

QString LongText(Long kind, qsizetype length) {
    switch (kind) {
    case Long::CalcSum:
        return QStringLiteral("rgb(calc(%1 1) 0 0)")
            .arg(QStringLiteral("1 + ").repeated(length / 4));
    case Long::Comments:
        return QStringLiteral("rgb(1 %1 2 3)").arg(QStringLiteral("/**/").repeated(length / 4));
    case Long::MixDepth: // refused past the nesting limit, at once
        return QStringLiteral("color-mix(in srgb, red, ").repeated(length / 24) +
               QStringLiteral("red");
    }
    return QString();
}

// Long texts of the new grammar, read or refused in time linear in the length.
void BM_LongCss(benchmark::State& state, Long kind) {
    const QString text = LongText(kind, qsizetype(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(color::ReadColorText(text));
    }
    state.SetComplexityN(state.range(0));
    state.counters["time_per_KiB"] =
        benchmark::Counter(double(state.iterations()) * double(state.range(0)) / 1024,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_LongCss, calc_sum, Long::CalcSum)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 20)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_LongCss, comments, Long::Comments)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 20)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_LongCss, mix_depth, Long::MixDepth)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 20)
    ->Complexity(benchmark::oN);

void BM_Refuse(benchmark::State& state, const char* text) {
    const QString pasted = QString::fromUtf8(text);
    if (color::ParseColor(pasted)) {
        state.SkipWithError("the text was read");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(color::ReadColorText(pasted));
    }
}
BENCHMARK_CAPTURE(BM_Refuse, count, "rgb(1, 2)");
BENCHMARK_CAPTURE(BM_Refuse, name, "tomatoe");
BENCHMARK_CAPTURE(BM_Refuse, two_colors, "#FFFFFF #000000");
BENCHMARK_CAPTURE(BM_Refuse, page_unit, "rgb(calc(1em) 0 0)");

// A color read out of the code around it, as pasted texts are read.
void BM_Copied(benchmark::State& state, const char* text) {
    const QString pasted = QString::fromUtf8(text);
    if (!color::ReadCopiedColor(pasted).color) {
        state.SkipWithError("the text was refused");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(color::ReadCopiedColor(pasted));
    }
}
BENCHMARK_CAPTURE(BM_Copied, alone, "#1A2B3C");
BENCHMARK_CAPTURE(BM_Copied, declaration, "color: #1a2b3c;");
BENCHMARK_CAPTURE(BM_Copied, quoted_string, "\"rgb(26 43 60 / 50%)\"");
BENCHMARK_CAPTURE(BM_Copied, json_line, "\"primary\": \"#1a2b3c\",");
BENCHMARK_CAPTURE(BM_Copied, css_rule, ".btn { color: #1a2b3c; padding: 4px 8px; }");
BENCHMARK_CAPTURE(BM_Copied, flutter, "Color(0xFF1A2B3C)");
BENCHMARK_CAPTURE(BM_Copied, swift, "UIColor(red: 0.1, green: 0.17, blue: 0.24, alpha: 1)");

enum class Around { Digits, Declarations, Keys };

QString AroundText(Around around, qsizetype length) {
    switch (around) {
    case Around::Digits:
        return QString(length, u'9');
    case Around::Declarations:
        return QStringLiteral("x: 1;").repeated(length / 5) + QStringLiteral("color: red");
    case Around::Keys:
        return QStringLiteral("a: ").repeated(length / 3) + QStringLiteral("#12345");
    }
    return QString();
}

// Refusing 1 KB to 1 MB of text around colors: a run of digits, many declarations, keys in keys.
void BM_RefuseCopied(benchmark::State& state, Around around) {
    TimeRefusal(state, AroundText(around, qsizetype(state.range(0))), color::ReadCopiedColor);
}
BENCHMARK_CAPTURE(BM_RefuseCopied, digits, Around::Digits)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 20)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_RefuseCopied, declarations, Around::Declarations)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 20)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_RefuseCopied, keys, Around::Keys)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 20)
    ->Complexity(benchmark::oN);

// Gamut mapping alone, from OKLCh colors outside sRGB at every twelfth of the hue circle.
void BM_GamutMap(benchmark::State& state) {
    std::vector<std::pair<color::Triple, color::Triple>> colors;
    for (int hue = 0; hue < 360; hue += 30) {
        const color::Triple oklab = color::OklabOfOklch({0.7, 0.35, double(hue)});
        colors.emplace_back(color::SrgbOfOklab(oklab), oklab);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [srgb, oklab] = colors[i++ % colors.size()];
        benchmark::DoNotOptimize(color::MapIntoSrgb(srgb, oklab));
    }
}
BENCHMARK(BM_GamutMap);

void BM_FormatAll(benchmark::State& state) {
    std::int32_t value = 0;
    for (auto _ : state) {
        const color::Rgb c = color::RgbOf(value++);
        benchmark::DoNotOptimize(color::FormatHashHex(c));
        benchmark::DoNotOptimize(color::FormatCssRgb(c));
        benchmark::DoNotOptimize(color::FormatCssHsl(c));
        benchmark::DoNotOptimize(color::FormatCaption(c));
    }
}
BENCHMARK(BM_FormatAll);

// The fewest decimals that read back: each try is a reading.
void BM_FormatFewestDecimals(benchmark::State& state, QString (*format)(color::Rgb)) {
    std::int32_t value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(format(color::RgbOf(value)));
        value = (value + 40503) & 0xFFFFFF;
    }
}
BENCHMARK_CAPTURE(BM_FormatFewestDecimals, hsl, color::FormatCssHsl);
BENCHMARK_CAPTURE(BM_FormatFewestDecimals, oklch, color::FormatCssOklch);

} // namespace

BENCHMARK_MAIN();
