// Shared by both start-up programs so that they wait for exactly the same thing: the window
// shown, exposed and painted once, then the program ends.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>

namespace bench {

// Called once the first frame is on the screen. ./bench/run has callgrind dump its counts
// when it is entered (--dump-before), so that they cover exactly the start-up to that frame.
[[gnu::noinline]] inline void FirstFrameShown() {
    asm volatile(""); // a call the compiler may not drop
}

// Ends the loop once the top-level window has had its first paint. The children are painted
// and the frame flushed in the same pass, before the loop gets control back.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget* window, QEventLoop* loop) : window_(window), loop_(loop) {
        window_->installEventFilter(this);
    }

    bool painted() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            loop_->quit();
        }
        return false;
    }

private:
    QWidget* window_;
    QEventLoop* loop_;
    bool painted_ = false;
};

// Shows window and returns the process exit code: 0 once it is exposed and painted, 1 if that
// has not happened within ten seconds. A plain event loop rather than a polling wait, which
// would round the start-up time up to its polling interval.
inline int ShowAndWaitForFirstPaint(QWidget& window) {
    QEventLoop loop;
    FirstPaintWatcher watcher(&window, &loop);
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(10000);
    window.show();
    if (!watcher.painted()) {
        loop.exec();
    }
    if (watcher.painted()) {
        FirstFrameShown();
    }
    const bool exposed = window.windowHandle() != nullptr && window.windowHandle()->isExposed();
    if (!watcher.painted() || !exposed) {
        std::fprintf(stderr, "the window was not %s within ten seconds\n",
                     exposed ? "painted" : "exposed");
        return 1;
    }
    return 0;
}

} // namespace bench
