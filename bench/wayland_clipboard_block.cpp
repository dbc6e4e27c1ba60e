// How long reading the clipboard through Qt holds up the GUI thread on native Wayland when
// the program offering it never writes its data (wl-copy stopped with SIGSTOP): shows a small
// window, waits for the clipboard's offer to arrive with the keyboard focus, then times the
// program's own read (desktop::ReadClipboardColor) and prints one line of JSON.
// Usage: wayland_clipboard_block   (under a Wayland compositor, QT_QPA_PLATFORM=wayland)
#include "desktop/clipboard_color.h"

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
    std::printf("{\"platform\": \"%s\", \"formats\": %lld, \"blocked_ms\": %.1f, \"color\": %s}\n",
                qPrintable(QGuiApplication::platformName()), static_cast<long long>(formats.size()),
                ms, read.color ? "true" : "false");
    return 0;
}
