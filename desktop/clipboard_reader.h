// Reading the clipboard without holding up the GUI thread: another program's clipboard, on
// X11 or native Wayland, is read on a worker thread of its own, with a time limit, and the
// result comes back through a queued signal; the program's own data is read at once.
#pragma once

#include "desktop/clipboard_color.h"

#include <QObject>
#include <chrono>
#include <cstdint>
#include <memory>

namespace desktop {

class ClipboardReader : public QObject {
    Q_OBJECT
public:
    // How long a read waits for the program holding the clipboard, in all.
    static constexpr std::chrono::milliseconds kTimeLimit{2000};

    explicit ClipboardReader(QObject* parent = nullptr);
    // Ends a pending read; its result is never delivered.
    ~ClipboardReader() override;

    // Starts a read; a pending one is ended and never delivered. When the data is at hand,
    // finished comes before this returns.
    void read();
    // Ends a pending read; it is never delivered.
    void cancel();
    bool pending() const { return worker_ != nullptr; }
    // Whether some program holds the clipboard, known without asking that program.
    bool hasOwner();

    // A read whose owner sent nothing in time.
    static QString NoAnswerReason();

signals:
    void finished(const desktop::ClipboardColor& reading);
    // From the worker thread; queued to the reader's own thread.
    void fetched(quint64 read, const desktop::ClipboardColor& reading);

private:
    struct Worker;
    void deliver(quint64 read, const desktop::ClipboardColor& reading);

    std::unique_ptr<Worker> worker_;
    quint64 last_ = 0;
    std::uint32_t clipboardAtom_ = 0; // CLIPBOARD on Qt's own connection
};

} // namespace desktop
