// What reading a pasted color costs: the refusal of long texts of digits, which must stay
// linear in the length and far inside a frame per kilobyte, and the everyday notations.
#include "color/notation_format.h"
#include "color/notation_parse.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

enum class Wrapping { Bare, InRgb, InDec };

QString DigitsText(Wrapping wrapping, qsizetype digits) {
    const QString run(digits, u'9');
    switch (wrapping) {
    case Wrapping::Bare:
        return run;
    case Wrapping::InRgb:
        return QStringLiteral("rgb(%1, 0, 0)").arg(run);
    case Wrapping::InDec:
        return QStringLiteral("DEC ( %1 )").arg(run);
    }
    return run;
}

// Refusing 1 KB to 1 MB of digits, bare or as a channel or color number far out of range.
void BM_RefuseDigits(benchmark::State& state, Wrapping wrapping) {
    const QString text = DigitsText(wrapping, qsizetype(state.range(0)));
    if (color::ParseColor(text)) {
        state.SkipWithError("the text was accepted");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(color::ParseColor(text));
    }
    state.SetComplexityN(state.range(0));
    state.counters["time_per_KiB"] =
        benchmark::Counter(double(state.iterations()) * double(state.range(0)) / 1024,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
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
BENCHMARK_CAPTURE(BM_Parse, rgb, "rgb(26, 43, 60)");
BENCHMARK_CAPTURE(BM_Parse, hsl, "hsl(210, 40%, 17%)");
BENCHMARK_CAPTURE(BM_Parse, caption, "RGB ( 26, 43, 60 )\r\nDEC ( 3943194 )");
BENCHMARK_CAPTURE(BM_Parse, name, "lightgoldenrodyellow");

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

} // namespace

BENCHMARK_MAIN();
