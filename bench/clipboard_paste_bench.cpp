// The time from Ctrl+Shift+V to the applied color when another program holds the X clipboard
// and answers at once (xclip): the read on its worker thread with a connection of its own,
// the result queued back to the GUI thread and applied through the window's handlers. Needs
// an X server (DISPLAY) and the xcb platform; ./bench/run gives both.
#include "app/color_window.h"
#include "editor/apply_color.h"
#include "editor/chosen_colors.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

constexpr color::Rgb kOffered{10, 43, 3};
constexpr color::Rgb kBefore{1, 2, 3};
// A paste that has not landed by then has failed.
constexpr int kGiveUpMs = 5000;

void BM_PasteFromAnotherProgram(benchmark::State& state) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("needs the xcb platform");
        return;
    }
    QProcess xclip;
    xclip.setProcessChannelMode(QProcess::MergedChannels);
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-i"), QStringLiteral("-selection"),
                                          QStringLiteral("clipboard"), QStringLiteral("-quiet")});
    xclip.write("#0A2B03");
    xclip.closeWriteChannel();
    if (!xclip.waitForReadyRead(kGiveUpMs)) { // "Waiting for selection requests" once it owns
        state.SkipWithError("xclip did not take the clipboard");
        return;
    }
    app::ColorWindow window;
    window.show();
    // Shortcuts work in the active window; with no window manager, it is asked for.
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        state.SkipWithError("the window did not become active");
        return;
    }
    const form::Form& f = window.form();
    for (auto _ : state) {
        state.PauseTiming();
        (void)editor::ApplyColor(f, kBefore);
        state.ResumeTiming();
        QTest::keyClick(f.cmdQuit, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QElapsedTimer waited;
        waited.start();
        while (editor::EditedColor(f) != kOffered) {
            if (waited.hasExpired(kGiveUpMs)) {
                state.SkipWithError("the paste did not land");
                return;
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        }
    }
    xclip.kill();
    xclip.waitForFinished();
}

BENCHMARK(BM_PasteFromAnotherProgram)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
