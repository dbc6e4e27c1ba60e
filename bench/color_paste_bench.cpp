// What a refused whole-color paste costs through the whole path: the window-wide shortcut,
// the clipboard read, the notation parser refusing the text, the reason and its tooltip.
// Run under the offscreen platform; the clipboard holds a run of digits of each length.
#include "app/color_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <benchmark/benchmark.h>

namespace {

void BM_RefusedColorPaste(benchmark::State& state) {
    const auto length = static_cast<qsizetype>(state.range(0));
    app::ColorWindow window;
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window)) {
        state.SkipWithError("the window did not become active");
        return;
    }
    const form::Form& f = window.form();
    QGuiApplication::clipboard()->setText(QString(length, u'7'));
    const int before = f.shpFG->fillColor();
    QTest::keyClick(f.cmdQuit, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    if (!QToolTip::isVisible() || f.shpFG->fillColor() != before) {
        state.SkipWithError("the paste was not refused with a tooltip");
        return;
    }
    const auto* paste = window.findChild<QAction*>(QStringLiteral("pasteColor"));
    QSignalSpy pastes(paste, &QAction::triggered);
    for (auto _ : state) {
        QTest::keyClick(f.cmdQuit, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    }
    if (pastes.count() != static_cast<qsizetype>(state.iterations())) {
        state.SkipWithError("not every key press pasted");
    }
    state.SetComplexityN(length);
    // Per kilobyte of text: the time of one paste divided by its length in KiB.
    state.counters["per_KiB"] = benchmark::Counter(static_cast<double>(length) / 1024.0,
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
    QToolTip::hideText();
}

BENCHMARK(BM_RefusedColorPaste)
    ->RangeMultiplier(8)
    ->Range(1 << 10, 1 << 20)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
