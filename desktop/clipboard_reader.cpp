#include "desktop/clipboard_reader.h"

#include "desktop/wayland_clipboard.h"
#include "desktop/x11_clipboard_fetch.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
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

QClipboard::Mode ModeOf(Selection selection) {
    return selection == Selection::Primary ? QClipboard::Selection : QClipboard::Clipboard;
}

// Where the clipboard is read from now, and on native Wayland the program's own data device.
struct Source {
    enum class Kind { AtOnce, X11, Wayland } kind;
    WaylandClipboard* wayland = nullptr;
};

// Another program's clipboard is read off the GUI thread on X11 and on Wayland: Qt's own read
// waits for the owner on the GUI thread, on X11 up to 5 s for each request, on Wayland 1 s.
// The Wayland selection of a middle click is Qt's to read where the compositor has no primary
// selection protocol.
Source CurrentSource(Selection selection) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (selection == Selection::Primary ? clipboard->ownsSelection() : clipboard->ownsClipboard()) {
        return {Source::Kind::AtOnce};
    }
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        return {Source::Kind::X11};
    }
    WaylandClipboard* wayland = WaylandClipboard::Shared();
    return wayland != nullptr && wayland->reads(selection) ? Source{Source::Kind::Wayland, wayland}
                                                           : Source{Source::Kind::AtOnce};
}

ClipboardColor ColorOf(const ClipboardFetch& fetch) {
    switch (fetch.outcome) {
    case ClipboardFetch::Outcome::Read:
        return ReadColor(fetch.format, fetch.bytes);
    case ClipboardFetch::Outcome::NoOwner:
        return ReadColor(static_cast<const QMimeData*>(nullptr));
    case ClipboardFetch::Outcome::NoText:
        return Refusal(NoTextReason());
    case ClipboardFetch::Outcome::TooLong:
        return Refusal(TooLongReason());
    case ClipboardFetch::Outcome::NoAnswer:
    case ClipboardFetch::Outcome::Cancelled:
        break;
    }
    return Refusal(ClipboardReader::NoAnswerReason());
}

// As a field's own paste reads it: no text at all is an empty one.
ClipboardText TextOf(const ClipboardFetch& fetch) {
    switch (fetch.outcome) {
    case ClipboardFetch::Outcome::Read:
        return {DecodeText(fetch.format, fetch.bytes), QString()};
    case ClipboardFetch::Outcome::NoOwner:
    case ClipboardFetch::Outcome::NoText:
        return {QString(), QString()};
    case ClipboardFetch::Outcome::TooLong:
        return {std::nullopt, ClipboardReader::TooLongTextReason()};
    case ClipboardFetch::Outcome::NoAnswer:
    case ClipboardFetch::Outcome::Cancelled:
        break;
    }
    return {std::nullopt, ClipboardReader::NoAnswerReason()};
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

ClipboardReader::ClipboardReader(QObject* parent, ClipboardWant want)
    : QObject(parent), want_(want) {
    connect(this, &ClipboardReader::fetched, this, &ClipboardReader::deliver, Qt::QueuedConnection);
}

ClipboardReader::~ClipboardReader() {
    // The worker goes first: it may still read pipes of the Wayland offer.
    worker_.reset();
}

QString ClipboardReader::NoAnswerReason() {
    return QStringLiteral("The program holding the clipboard did not answer");
}

QString ClipboardReader::TooLongTextReason() {
    return QStringLiteral("The clipboard's text is too long to paste");
}

void ClipboardReader::cancel() {
    worker_.reset();
    ++last_;
}

void ClipboardReader::tell(const ClipboardFetch& fetch) {
    if (want_ == ClipboardWant::Color) {
        emit finished(ColorOf(fetch));
    } else {
        emit textFinished(TextOf(fetch));
    }
}

void ClipboardReader::read(Selection selection) {
    cancel();
    const Source from = CurrentSource(selection);
    if (from.kind == Source::Kind::AtOnce) {
        if (want_ == ClipboardWant::Color) {
            emit finished(ReadClipboardColor(*QGuiApplication::clipboard()));
        } else {
            emit textFinished({QGuiApplication::clipboard()->text(ModeOf(selection)), QString()});
        }
        return;
    }
    std::vector<ClipboardPipe> pipes;
    if (from.kind == Source::Kind::Wayland) {
        std::optional<std::vector<ClipboardPipe>> offered = from.wayland->request(want_, selection);
        if (!offered || offered->empty()) {
            tell({offered ? ClipboardFetch::Outcome::NoText : ClipboardFetch::Outcome::NoOwner,
                  {},
                  {}});
            return;
        }
        pipes = std::move(*offered);
    }
    worker_ = std::make_unique<Worker>();
    worker_->cancelFd = eventfd(0, EFD_CLOEXEC);
    const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
    worker_->thread = std::thread([this, id = last_, deadline, selection, want = want_,
                                   pipes = std::move(pipes), cancelFd = worker_->cancelFd] {
        const ClipboardFetch fetch =
            pipes.empty() ? FetchX11Clipboard(QByteArray(), selection, want, deadline, cancelFd)
                          : ReadClipboardPipes(pipes, deadline, cancelFd);
        if (fetch.outcome != ClipboardFetch::Outcome::Cancelled) {
            emit fetched(id, fetch);
        }
    });
}

void ClipboardReader::deliver(quint64 read, const ClipboardFetch& fetch) {
    if (read != last_) {
        return; // a newer read replaced it
    }
    worker_.reset();
    tell(fetch);
}

bool ClipboardReader::offersText(Selection selection) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QClipboard::Mode mode = ModeOf(selection);
    if (CurrentSource(selection).kind != Source::Kind::AtOnce) {
        return hasOwner(selection);
    }
    // Another program's selection that Qt reads on Wayland: its formats are known at once.
    const bool owned =
        selection == Selection::Primary ? clipboard->ownsSelection() : clipboard->ownsClipboard();
    if (!owned && QGuiApplication::platformName().startsWith(u"wayland")) {
        const QMimeData* data = clipboard->mimeData(mode);
        return data != nullptr && data->hasText();
    }
    return !clipboard->text(mode).isEmpty();
}

bool ClipboardReader::hasOwner(Selection selection) {
    const Source from = CurrentSource(selection);
    switch (from.kind) {
    case Source::Kind::AtOnce:
        return true; // read at once: what it finds tells
    case Source::Kind::Wayland:
        return from.wayland->offered(selection);
    case Source::Kind::X11:
        break;
    }
    xcb_connection_t* c = QtConnection();
    if (c == nullptr) {
        return false;
    }
    std::uint32_t& atom = selectionAtoms_[selection == Selection::Primary ? 1 : 0];
    if (atom == XCB_NONE) {
        const QByteArrayView name = selection == Selection::Primary ? "PRIMARY" : "CLIPBOARD";
        auto* reply = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()),
            nullptr);
        atom = reply != nullptr ? reply->atom : XCB_NONE;
        std::free(reply);
    }
    auto* owner = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom), nullptr);
    const bool owned = owner != nullptr && owner->owner != XCB_NONE;
    std::free(owner);
    return owned;
}

} // namespace desktop
