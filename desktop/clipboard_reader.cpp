#include "desktop/clipboard_reader.h"

#include "desktop/wayland_clipboard.h"
#include "desktop/x11_clipboard_fetch.h"

#include <QClipboard>
#include <QGuiApplication>
#include <cstdlib>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

namespace desktop {

namespace {

xcb_connection_t* QtConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

// Where the clipboard is read from now, and on native Wayland the program's own data device.
struct Source {
    enum class Kind { AtOnce, X11, Wayland } kind;
    WaylandClipboard* wayland = nullptr;
};

// Another program's clipboard is read off the GUI thread on X11 and on Wayland: Qt's own read
// waits for the owner on the GUI thread, on X11 up to 5 s for each request, on Wayland 1 s.
Source CurrentSource() {
    if (QGuiApplication::clipboard()->ownsClipboard()) {
        return {Source::Kind::AtOnce};
    }
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        return {Source::Kind::X11};
    }
    WaylandClipboard* wayland = WaylandClipboard::Shared();
    return wayland != nullptr ? Source{Source::Kind::Wayland, wayland}
                              : Source{Source::Kind::AtOnce};
}

} // namespace

struct ClipboardReader::Worker {
    int cancelFd = -1;
    std::thread thread;

    ~Worker() {
        const std::uint64_t one = 1;
        if (cancelFd >= 0) {
            (void)!write(cancelFd, &one, sizeof one);
        }
        if (thread.joinable()) {
            thread.join();
        }
        if (cancelFd >= 0) {
            close(cancelFd);
        }
    }
};

ClipboardReader::ClipboardReader(QObject* parent) : QObject(parent) {
    connect(this, &ClipboardReader::fetched, this, &ClipboardReader::deliver, Qt::QueuedConnection);
}

ClipboardReader::~ClipboardReader() {
    // The worker goes first: it may still read pipes of the Wayland offer.
    worker_.reset();
}

QString ClipboardReader::NoAnswerReason() {
    return QStringLiteral("The program holding the clipboard did not answer");
}

void ClipboardReader::cancel() {
    worker_.reset();
    ++last_;
}

void ClipboardReader::read() {
    cancel();
    const Source from = CurrentSource();
    if (from.kind == Source::Kind::AtOnce) {
        emit finished(ReadClipboardColor(*QGuiApplication::clipboard()));
        return;
    }
    std::vector<ClipboardPipe> pipes;
    if (from.kind == Source::Kind::Wayland) {
        pipes = from.wayland->request();
        if (pipes.empty()) {
            emit finished(ReadColor(static_cast<const QMimeData*>(nullptr)));
            return;
        }
    }
    worker_ = std::make_unique<Worker>();
    worker_->cancelFd = eventfd(0, EFD_CLOEXEC);
    const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
    worker_->thread = std::thread(
        [this, id = last_, deadline, pipes = std::move(pipes), cancelFd = worker_->cancelFd] {
            const ClipboardFetch fetch = pipes.empty()
                                             ? FetchX11Clipboard(QByteArray(), deadline, cancelFd)
                                             : ReadClipboardPipes(pipes, deadline, cancelFd);
            switch (fetch.outcome) {
            case ClipboardFetch::Outcome::Cancelled:
                return;
            case ClipboardFetch::Outcome::NoAnswer:
                emit fetched(id, Refusal(NoAnswerReason()));
                return;
            case ClipboardFetch::Outcome::NoOwner:
                emit fetched(id, ReadColor(static_cast<const QMimeData*>(nullptr)));
                return;
            case ClipboardFetch::Outcome::Read:
                emit fetched(id, fetch.reading);
                return;
            }
        });
}

void ClipboardReader::deliver(quint64 read, const ClipboardColor& reading) {
    if (read != last_) {
        return; // a newer read replaced it
    }
    worker_.reset();
    emit finished(reading);
}

bool ClipboardReader::hasOwner() {
    const Source from = CurrentSource();
    switch (from.kind) {
    case Source::Kind::AtOnce:
        return true; // read at once: what it finds tells
    case Source::Kind::Wayland:
        return from.wayland->offered();
    case Source::Kind::X11:
        break;
    }
    xcb_connection_t* c = QtConnection();
    if (c == nullptr) {
        return false;
    }
    if (clipboardAtom_ == XCB_NONE) {
        const char name[] = "CLIPBOARD";
        auto* atom =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
        clipboardAtom_ = atom != nullptr ? atom->atom : XCB_NONE;
        std::free(atom);
    }
    auto* owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboardAtom_), nullptr);
    const bool owned = owner != nullptr && owner->owner != XCB_NONE;
    std::free(owner);
    return owned;
}

} // namespace desktop
