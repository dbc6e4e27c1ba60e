// What the preview menu's commands cost, under the offscreen platform:
// - a refused whole-color paste through the whole path (the window-wide shortcut, the
//   clipboard read, the notation parser refusing the text, the reason and its tooltip), with
//   a run of digits of each length on the clipboard;
// - a slider drag with the contrast of the pair: the drag's cascade and the repaint of the
//   preview, with the readout on the preview hidden (as at start) and shown. The ratio is
//   worked out on every change either way, for the tooltip and the accessible description;
// - the same drag with the preview shown as typical vision or a simulation sees it.
#include "app/color_window.h"
#include "app/contrast_view.h"
#include "app/shown_vision.h"
#include "color/vision_simulation.h"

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

void BM_DragWithContrast(benchmark::State& state) {
    const bool readout = state.range(0) != 0;
    app::ColorWindow window;
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was not exposed");
        return;
    }
    window.findChild<app::ContrastView*>()->showReadout(readout);
    const form::Form& f = window.form();
    const QRect preview = f.shpBG->geometry();
    f.sldG->setSliderDown(true);
    int v = 0;
    for (auto _ : state) {
        v = (v + 7) % 256;
        f.sldG->setSliderPosition(v); // a Scroll, as the thumb moves
        window.repaint(preview);
    }
    f.sldG->setSliderDown(false);
    state.SetLabel(readout ? "readout shown" : "readout hidden");
}

BENCHMARK(BM_DragWithContrast)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same drag step with the readout shown, the preview drawn as typical vision sees it or
// through a simulation: two colors simulated per repaint of the oval, the rectangle and the
// sample text, and the simulated pair's ratio for the readout and the description.
void BM_DragSeenWith(benchmark::State& state) {
    const auto vision = static_cast<color::Vision>(state.range(0));
    app::ColorWindow window;
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was not exposed");
        return;
    }
    window.findChild<app::ContrastView*>()->showReadout(true);
    window.findChild<app::ShownVision*>()->setVision(vision);
    const form::Form& f = window.form();
    const QRect preview = f.shpBG->geometry();
    f.sldG->setSliderDown(true);
    int v = 0;
    for (auto _ : state) {
        v = (v + 7) % 256;
        f.sldG->setSliderPosition(v); // a Scroll, as the thumb moves
        window.repaint(preview);
    }
    f.sldG->setSliderDown(false);
    state.SetLabel(color::VisionName(vision).toStdString());
}

BENCHMARK(BM_DragSeenWith)
    ->Arg(static_cast<int>(color::Vision::Typical))
    ->Arg(static_cast<int>(color::Vision::Deuteranopia))
    ->Arg(static_cast<int>(color::Vision::Achromatopsia))
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
