// What one user action costs on the real window, run under the offscreen platform, beside the
// same kind of work done by Qt's own QColorDialog so that the cost can be read as a ratio.
// Each benchmark first checks that its cascade really happens and skips itself, naming what is
// missing, when the handlers it drives are not in the program yet.
#include "app/color_window.h"
#include "color/color_value.h"
#include "editor/preview.h"
#include "form/channel_slider.h"
#include "tests/support/change_depth.h"

#include <QApplication>
#include <QColorDialog>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using color::ColorValue;
using Clock = std::chrono::steady_clock;

const QString kBlackCaption = QStringLiteral("RGB ( 0, 0, 0 )\r\nDEC ( 0 )");
const QString kWhiteCaption = QStringLiteral("RGB ( 255, 255, 255 )\r\nDEC ( 16777215 )");

QString ChannelCaption(int r, int g, int b) {
    return QStringLiteral("RGB ( %1, %2, %3 )\r\nDEC ( %4 )")
        .arg(r)
        .arg(g)
        .arg(b)
        .arg(ColorValue(r, g, b));
}

// Shown, exposed and active, as the window is while someone uses it; key events need the
// focus, and the first paint is out of the way before anything is timed.
bool ShowLive(QWidget& w) {
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) {
        return false;
    }
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w)) {
        return false;
    }
    QCoreApplication::processEvents();
    return true;
}

QString Shorten(const QString& text) {
    QString shown = text.size() > 40 ? text.left(40) + QStringLiteral("...") : text;
    return shown.replace(QStringLiteral("\r\n"), QStringLiteral("\\r\\n"));
}

// What the window shows now, for the message of a benchmark that has to skip itself.
std::string Describe(const form::Form& f) {
    return QStringLiteral("sliders %1,%2,%3; txtR \"%4\"; txtRH \"%5\"; lblFG \"%6\"")
        .arg(f.sldR->channelValue())
        .arg(f.sldG->channelValue())
        .arg(f.sldB->channelValue())
        .arg(Shorten(f.txtR->text()), Shorten(f.txtRH->text()), Shorten(f.lblFG->caption()))
        .toStdString();
}

void Skip(benchmark::State& state, const std::string& why) {
    state.SkipWithError(why.c_str());
}

// Whether the fields' own handlers carried a slider write on to the caption; reported beside
// the slider timings, which cover a deeper cascade once they do.
bool CaptionFollowsSlider(const form::Form& f) {
    return f.lblFG->caption() ==
           ChannelCaption(f.sldR->channelValue(), f.sldG->channelValue(), f.sldB->channelValue());
}

void BM_SliderWrite(benchmark::State& state) {
    app::ColorWindow window;
    if (!ShowLive(window)) {
        return Skip(state, "the window was not exposed and active");
    }
    const form::Form& f = window.form();
    const bool written = f.sldR->writeValue(200);
    if (!written || f.txtR->text() != u"200" || f.txtRH->text() != u"C8" ||
        f.shpFG->fillColor() != ColorValue(200, 0, 0)) {
        return Skip(state,
                    "slider handlers did not run: after writing 200 to sldR, " + Describe(f));
    }
    testing::ChangeDepth::resetDeepest();
    int value = 200;
    for (auto _ : state) {
        value = value == 100 ? 200 : 100;
        const bool ok = f.sldR->writeValue(value);
        benchmark::DoNotOptimize(ok);
    }
    if (f.txtR->text() != QString::number(value) ||
        f.shpFG->fillColor() != ColorValue(value, 0, 0)) {
        return Skip(state, "the cascade fell behind the slider: " + Describe(f));
    }
    state.counters["change_depth"] = testing::ChangeDepth::deepest();
    state.counters["caption_follows"] = CaptionFollowsSlider(f) ? 1 : 0;
}

void BM_TypeDigit(benchmark::State& state) {
    app::ColorWindow window;
    if (!ShowLive(window)) {
        return Skip(state, "the window was not exposed and active");
    }
    const form::Form& f = window.form();
    f.txtR->setFocus(Qt::OtherFocusReason);
    if (QApplication::focusWidget() != f.txtR) {
        return Skip(state, "txtR did not take the focus");
    }
    // Select all and type one digit, as someone replacing the red value would.
    const auto type = [&f](char digit) {
        f.txtR->selectAll();
        QTest::keyClick(f.txtR, digit);
    };
    for (const int digit : {1, 2}) {
        type(static_cast<char>('0' + digit));
        if (f.sldR->channelValue() != digit || f.txtRH->text() != QString::number(digit) ||
            f.lblFG->caption() != ChannelCaption(digit, 0, 0)) {
            return Skip(state, "field handlers did not run: after typing " + std::to_string(digit) +
                                   " into txtR, " + Describe(f));
        }
    }
    testing::ChangeDepth::resetDeepest();
    char digit = '2';
    for (auto _ : state) {
        digit = digit == '1' ? '2' : '1';
        type(digit);
    }
    if (f.sldR->channelValue() != digit - '0' || QApplication::focusWidget() != f.txtR) {
        return Skip(state, "the cascade fell behind the typing: " + Describe(f));
    }
    state.counters["change_depth"] = testing::ChangeDepth::deepest();
}

bool ShowsQuickSet(const form::Form& f, int channel, const QString& caption) {
    const std::int32_t color = ColorValue(channel, channel, channel);
    return editor::SliderColor(f) == color && f.txtR->text() == QString::number(channel) &&
           f.txtRH->text() == QString::number(channel, 16).toUpper() &&
           f.shpFG->fillColor() == color && f.lblFG->caption() == caption;
}

void BM_QuickSet(benchmark::State& state) {
    app::ColorWindow window;
    if (!ShowLive(window)) {
        return Skip(state, "the window was not exposed and active");
    }
    const form::Form& f = window.form();
    f.fraWht->press();
    if (!ShowsQuickSet(f, 255, kWhiteCaption)) {
        return Skip(state, "quick set did not run: after fraWht, " + Describe(f));
    }
    f.fraBlk->press();
    if (!ShowsQuickSet(f, 0, kBlackCaption)) {
        return Skip(state, "quick set did not run: after fraBlk, " + Describe(f));
    }
    testing::ChangeDepth::resetDeepest();
    bool white = false;
    for (auto _ : state) {
        white = !white;
        (white ? f.fraWht : f.fraBlk)->press();
    }
    if (!(white ? ShowsQuickSet(f, 255, kWhiteCaption) : ShowsQuickSet(f, 0, kBlackCaption))) {
        return Skip(state, "the cascade fell behind the quick sets: " + Describe(f));
    }
    state.counters["change_depth"] = testing::ChangeDepth::deepest();
}

// A click as the mouse makes it: selects the button, which raises its Click.
void ClickOption(form::OptionButton* option) {
    option->click();
}

void BM_TargetSwitch(benchmark::State& state) {
    app::ColorWindow window;
    if (!ShowLive(window)) {
        return Skip(state, "the window was not exposed and active");
    }
    const form::Form& f = window.form();
    // A foreground unlike the start-up background, so that a switch has to move the sliders.
    const std::int32_t foreground = ColorValue(10, 20, 30);
    const bool written = f.sldR->writeValue(10) && f.sldG->writeValue(20) && f.sldB->writeValue(30);
    if (!written || f.shpFG->fillColor() != foreground) {
        return Skip(state, "slider handlers did not run: " + Describe(f));
    }
    // Editing the background, the sliders show the background's color; back on the foreground
    // they show the foreground's again.
    const auto editsBackground = [&f] {
        return f.optBG->isChecked() && editor::SliderColor(f) == f.shpBG->fillColor();
    };
    const auto editsForeground = [&f, foreground] {
        return f.optFG->isChecked() && editor::SliderColor(f) == foreground &&
               f.shpFG->fillColor() == foreground;
    };
    ClickOption(f.optBG);
    if (!editsBackground() || f.shpFG->fillColor() != foreground) {
        return Skip(state, "target switch did not run: after optBG, " + Describe(f) + "; shpBG " +
                               std::to_string(f.shpBG->fillColor()));
    }
    ClickOption(f.optFG);
    if (!editsForeground()) {
        return Skip(state, "target switch did not run: after optFG, " + Describe(f));
    }
    testing::ChangeDepth::resetDeepest();
    bool background = false;
    for (auto _ : state) {
        background = !background;
        ClickOption(background ? f.optBG : f.optFG);
    }
    if (!(background ? editsBackground() : editsForeground())) {
        return Skip(state, "the cascade fell behind the switches: " + Describe(f));
    }
    state.counters["change_depth"] = testing::ChangeDepth::deepest();
}

// The color a grab shows in the middle of a control.
QColor ColorAt(const QPixmap& grab, const QWidget* window, const QWidget* control) {
    const QPoint at = control->mapTo(window, control->rect().center());
    return grab.toImage().pixelColor((QPointF(at) * grab.devicePixelRatio()).toPoint());
}

void BM_WindowGrab(benchmark::State& state) {
    app::ColorWindow window;
    if (!ShowLive(window)) {
        return Skip(state, "the window was not exposed and active");
    }
    const form::Form& f = window.form();
    const bool written = f.sldR->writeValue(200);
    const QPixmap first = window.grab();
    if (!written || first.isNull() || ColorAt(first, &window, f.shpFG) != QColor(200, 0, 0)) {
        return Skip(state, "the grab does not show the foreground written to the sliders");
    }
    int value = 200;
    for (auto _ : state) {
        // Only the repaint is timed; the change before it only makes it a fresh one.
        state.PauseTiming();
        value = value == 100 ? 200 : 100;
        const bool ok = f.sldR->writeValue(value);
        benchmark::DoNotOptimize(ok);
        state.ResumeTiming();
        QPixmap grab = window.grab();
        benchmark::DoNotOptimize(grab);
    }
    if (ColorAt(window.grab(), &window, f.shpFG) != QColor(value, 0, 0)) {
        return Skip(state, "the grab fell behind the sliders");
    }
    state.counters["pixels"] = window.width() * window.height();
}

// The three sliders painted, their thumbs moved between two values before each paint, so that
// every paint draws a groove, tick marks and a thumb at a new place.
void BM_SliderPaint(benchmark::State& state) {
    app::ColorWindow window;
    if (!ShowLive(window)) {
        return Skip(state, "the window was not exposed and active");
    }
    const form::Form& f = window.form();
    const std::array<form::ChannelSlider*, 3> sliders{f.sldR, f.sldG, f.sldB};
    QImage image(f.sldR->size() * window.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(window.devicePixelRatio());
    int value = 64;
    for (auto _ : state) {
        state.PauseTiming();
        value = value == 64 ? 192 : 64;
        for (form::ChannelSlider* slider : sliders) {
            benchmark::DoNotOptimize(slider->writeValue(value));
        }
        state.ResumeTiming();
        for (form::ChannelSlider* slider : sliders) {
            slider->render(&image);
        }
        benchmark::DoNotOptimize(image);
    }
}

// Qt's own widget dialog, never a desktop one, so both sides are Qt widgets on one platform.
void ShowPeerDialog(QColorDialog& dialog) {
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setCurrentColor(Qt::black);
}

void BM_Peer_QColorDialog_SetCurrentColor(benchmark::State& state) {
    QColorDialog dialog;
    ShowPeerDialog(dialog);
    if (!ShowLive(dialog)) {
        return Skip(state, "the dialog was not exposed and active");
    }
    const std::array colors{QColor(100, 0, 0), QColor(200, 0, 0)};
    dialog.setCurrentColor(colors[1]);
    if (dialog.currentColor() != colors[1]) {
        return Skip(state, "QColorDialog did not take the color");
    }
    std::size_t i = 0;
    for (auto _ : state) {
        dialog.setCurrentColor(colors[i++ % 2]);
    }
    if (dialog.currentColor() != colors[(i + 1) % 2]) {
        return Skip(state, "QColorDialog fell behind");
    }
}

void BM_Peer_QColorDialog_Grab(benchmark::State& state) {
    QColorDialog dialog;
    ShowPeerDialog(dialog);
    if (!ShowLive(dialog)) {
        return Skip(state, "the dialog was not exposed and active");
    }
    const std::array colors{QColor(100, 0, 0), QColor(200, 0, 0)};
    if (dialog.grab().isNull()) {
        return Skip(state, "QColorDialog could not be grabbed");
    }
    std::size_t i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        dialog.setCurrentColor(colors[i++ % 2]);
        state.ResumeTiming();
        QPixmap grab = dialog.grab();
        benchmark::DoNotOptimize(grab);
    }
    state.counters["pixels"] = dialog.width() * dialog.height();
}

// Two pastes of the same length that differ, so that every paste is a change.
enum class Digits {
    // Zeros and a last 1 or 2: a channel value in either base, so the whole cascade runs.
    InRange,
    // All nines or all eights: far beyond any channel or color value.
    Overflow,
};

std::array<QString, 2> PasteTexts(qsizetype length, Digits digits) {
    if (digits == Digits::InRange) {
        return {QString(length - 1, u'0') + u'1', QString(length - 1, u'0') + u'2'};
    }
    return {QString(length, u'9'), QString(length, u'8')};
}

// A paste slower than this is reported by its one time instead of being repeated.
constexpr Clock::duration kTooSlowToTime = std::chrono::seconds(5);

std::int64_t ToMs(Clock::duration d) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
}

// Times the paste itself and, apart, everything up to the window having settled: the pending
// repaints done.
class PasteTimer {
public:
    template <typename Paste> void run(Paste&& paste) {
        const Clock::time_point start = Clock::now();
        paste();
        const Clock::time_point pasted = Clock::now();
        QCoreApplication::processEvents();
        const Clock::time_point settled = Clock::now();
        cascade_ += pasted - start;
        total_ += settled - start;
    }

    void report(benchmark::State& state, qsizetype length) const {
        const double chars = static_cast<double>(state.iterations()) * static_cast<double>(length);
        const auto ns = [chars](Clock::duration d) {
            return static_cast<double>(
                       std::chrono::duration_cast<std::chrono::nanoseconds>(d).count()) /
                   chars;
        };
        state.counters["ns_per_char"] = ns(total_);
        state.counters["cascade_ns_per_char"] = ns(cascade_);
        state.counters["chars"] = static_cast<double>(length);
    }

private:
    Clock::duration cascade_{};
    Clock::duration total_{};
};

void Paste(QLineEdit* field, const QString& text) {
    field->selectAll();
    field->insert(text);
}

// The sliders, the fields other than the one pasted into, and both captions, as one text.
QString EverythingBut(const form::Form& f, const form::TextField* pastedInto) {
    QString all = QStringLiteral("%1,%2,%3")
                      .arg(f.sldR->channelValue())
                      .arg(f.sldG->channelValue())
                      .arg(f.sldB->channelValue());
    for (const form::TextField* field :
         {f.txtR, f.txtG, f.txtB, f.txtRH, f.txtGH, f.txtBH, f.txtDecimal}) {
        if (field != pastedInto) {
            all += u'|' + field->text();
        }
    }
    return all + u'|' + f.lblFG->caption() + u'|' + f.lblBG->caption();
}

void BM_Paste(benchmark::State& state, form::TextField* form::Form::*field, Digits digits) {
    const qsizetype length = state.range(0);
    app::ColorWindow window;
    if (!ShowLive(window)) {
        return Skip(state, "the window was not exposed and active");
    }
    const form::Form& f = window.form();
    form::TextField* target = f.*field;
    target->setFocus(Qt::OtherFocusReason);
    const std::string name = target->objectName().toStdString();

    // The field's handlers are there when a paste of this length that is a channel value,
    // 0...01 then 0...02 (red 1 and 2 in either base), moves the slider and the caption.
    const std::array<QString, 2> inRange = PasteTexts(length, Digits::InRange);
    const Clock::time_point start = Clock::now();
    Paste(target, inRange[0]);
    const Clock::duration firstPaste = Clock::now() - start;
    if (firstPaste > kTooSlowToTime) {
        // Repeating it would take the whole run; the time of the one paste is the finding.
        return Skip(state, "one paste of " + std::to_string(length) + " characters into " + name +
                               " took " + std::to_string(ToMs(firstPaste)) + " ms");
    }
    const QString firstCaption = f.lblFG->caption();
    const int firstRed = f.sldR->channelValue();
    Paste(target, inRange[1]);
    if (firstRed != 1 || f.sldR->channelValue() != 2 || f.lblFG->caption() == firstCaption) {
        return Skip(state, "field handlers did not run: pasting into " + name +
                               " did not reach the slider and the caption; " + Describe(f));
    }

    const std::array<QString, 2> texts = PasteTexts(length, digits);
    double reacted = 1;
    if (digits == Digits::Overflow) {
        // Whether the window shows anything of a number that large is reported, not required:
        // the handlers run either way, and that is what is timed.
        const QString before = EverythingBut(f, target);
        Paste(target, texts[0]);
        const QString afterFirst = EverythingBut(f, target);
        const bool firstKept = target->text() == texts[0];
        Paste(target, texts[1]);
        reacted = afterFirst != before || EverythingBut(f, target) != afterFirst || !firstKept ||
                          target->text() != texts[1]
                      ? 1
                      : 0;
    }

    PasteTimer timer;
    std::size_t i = 0;
    for (auto _ : state) {
        timer.run([&] { Paste(target, texts[i++ % 2]); });
    }
    if (digits == Digits::InRange && f.sldR->channelValue() != (i % 2 == 0 ? 2 : 1)) {
        return Skip(state, "the cascade fell behind the pastes: " + Describe(f));
    }
    timer.report(state, length);
    if (digits == Digits::Overflow) {
        state.counters["window_reacted"] = reacted;
    }
}

// The floor Qt itself sets: the same pastes into a plain line edit with no handlers.
void BM_Peer_QLineEdit_Paste(benchmark::State& state) {
    const qsizetype length = state.range(0);
    QWidget host;
    host.setFixedSize(678, 395);
    auto* field = new QLineEdit(&host);
    field->setGeometry(80, 56, 49, 28);
    field->setMaxLength(std::numeric_limits<int>::max());
    if (!ShowLive(host)) {
        return Skip(state, "the window was not exposed and active");
    }
    field->setFocus(Qt::OtherFocusReason);
    const std::array<QString, 2> texts = PasteTexts(length, Digits::InRange);
    Paste(field, texts[1]);
    if (field->text() != texts[1]) {
        return Skip(state, "QLineEdit did not take the whole paste");
    }
    PasteTimer timer;
    std::size_t i = 0;
    for (auto _ : state) {
        timer.run([&] { Paste(field, texts[i++ % 2]); });
    }
    timer.report(state, length);
}

constexpr std::int64_t kPasteLengths[] = {1'000, 10'000, 100'000, 1'000'000};

void PasteLengths(benchmark::internal::Benchmark* b) {
    for (const std::int64_t length : kPasteLengths) {
        b->Arg(length);
    }
    b->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_SliderWrite)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeDigit)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuickSet)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TargetSwitch)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowGrab)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SliderPaint)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Peer_QColorDialog_SetCurrentColor)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Peer_QColorDialog_Grab)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Paste, txtR, &form::Form::txtR, Digits::InRange)->Apply(PasteLengths);
BENCHMARK_CAPTURE(BM_Paste, txtRH, &form::Form::txtRH, Digits::InRange)->Apply(PasteLengths);
BENCHMARK_CAPTURE(BM_Paste, txtR_overflow, &form::Form::txtR, Digits::Overflow)
    ->Apply(PasteLengths);
BENCHMARK_CAPTURE(BM_Paste, txtRH_overflow, &form::Form::txtRH, Digits::Overflow)
    ->Apply(PasteLengths);
BENCHMARK(BM_Peer_QLineEdit_Paste)->Apply(PasteLengths);

// The offscreen platform warns about every dialog it shows; that says nothing about the
// program, and it buries the results.
QtMessageHandler gDefaultHandler = nullptr;

void DropPlatformNoise(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.contains(u"does not support propagateSizeHints")) {
        return;
    }
    gDefaultHandler(type, context, text);
}

} // namespace

int main(int argc, char** argv) {
    // Benchmark flags first, then Qt's own; whatever is left over is a mistake.
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    gDefaultHandler = qInstallMessageHandler(DropPlatformNoise);
    QApplication app(argc, argv);
    testing::ChangeDepth::install();
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
