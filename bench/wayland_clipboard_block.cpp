// How long reading the clipboard through Qt holds up the GUI thread on native Wayland when
// the program offering it never writes its data (wl-copy stopped with SIGSTOP): shows a small
// window, waits for the clipboard's offer to arrive with the keyboard focus, then times the
// program's former read through Qt (desktop::ReadClipboardColor) and its read now
// (desktop::ClipboardReader): how long starting it holds the GUI thread and when it ends.
// Prints one line of JSON.
// Usage: wayland_clipboard_block   (under a Wayland compositor, QT_QPA_PLATFORM=wayland)
#include "desktop/clipboard_color.h"
#include "desktop/clipboard_reader.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMimeData>
#include <QTest>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(100, 100);
    window.show();
    // Wayland tells no client whether it is active; the offer comes with the keyboard focus.
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "wayland_clipboard_block: the window was not shown\n");
        return 1;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    QElapsedTimer waited;
    waited.start();
    while (clipboard->mimeData() == nullptr || clipboard->mimeData()->formats().isEmpty()) {
        if (waited.hasExpired(5000)) {
            std::fprintf(stderr, "wayland_clipboard_block: no clipboard offer arrived\n");
            return 1;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    const QStringList formats = clipboard->mimeData()->formats();
    QElapsedTimer timer;
    timer.start();
    const desktop::ClipboardColor read = desktop::ReadClipboardColor(*clipboard);
    const double ms = double(timer.nsecsElapsed()) / 1e6;

    desktop::ClipboardReader reader;
    desktop::ClipboardColor background;
    bool ended = false;
    QObject::connect(&reader, &desktop::ClipboardReader::finished,
                     [&](const desktop::ClipboardColor& r) {
                         background = r;
                         ended = true;
                     });
    timer.restart();
    reader.read();
    const double startMs = double(timer.nsecsElapsed()) / 1e6;
    while (!ended && !timer.hasExpired(10000)) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    const double endMs = double(timer.nsecsElapsed()) / 1e6;
    std::printf("{\"platform\": \"%s\", \"formats\": %lld, \"qt_read_blocked_ms\": %.1f, "
                "\"qt_read_color\": %s, \"reader_start_ms\": %.2f, \"reader_end_ms\": %.1f, "
                "\"reader_said\": \"%s\"}\n",
                qPrintable(QGuiApplication::platformName()), static_cast<long long>(formats.size()),
                ms, read.color ? "true" : "false", startMs, endMs,
                qPrintable(background.color ? QStringLiteral("a color") : background.refusal));
    return 0;
}
