// Reading the clipboard without holding up the GUI thread: another program's clipboard, on
// X11 or native Wayland, is read on a worker thread of its own, with a time limit, and the
// result comes back through a queued signal; the program's own data is read at once. A reader
// reads for a color or for a text, from the clipboard or the selection a middle click pastes.
#pragma once

#include "desktop/clipboard_color.h"
#include "desktop/clipboard_fetch.h"

#include <QObject>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

namespace desktop {

// What a read for a text found: the text as a paste into a field takes it (empty when there
// is none), or why there is nothing to paste.
struct ClipboardText {
    std::optional<QString> text;
    QString refusal; // empty when there is a text
};

class ClipboardReader : public QObject {
    Q_OBJECT
public:
    // How long a read waits for the program holding the clipboard, in all.
    static constexpr std::chrono::milliseconds kTimeLimit{2000};

    explicit ClipboardReader(QObject* parent = nullptr, ClipboardWant want = ClipboardWant::Color);
    // Ends a pending read; its result is never delivered.
    ~ClipboardReader() override;

    // Starts a read; a pending one is ended and never delivered. When the data is at hand,
    // finished (a read for a color) or textFinished (for a text) comes before this returns.
    void read(Selection selection = Selection::Clipboard);
    // Ends a pending read; it is never delivered.
    void cancel();
    bool pending() const { return worker_ != nullptr; }
    // Whether some program holds the clipboard, known without asking that program.
    bool hasOwner(Selection selection = Selection::Clipboard);
    // Whether a read for a text may find one: a text at hand that is not empty, or another
    // program holding the clipboard, known without asking that program.
    bool offersText(Selection selection);

    // A read whose owner sent nothing in time.
    static QString NoAnswerReason();
    // A text longer than a read takes.
    static QString TooLongTextReason();

signals:
    void finished(const desktop::ClipboardColor& reading);
    void textFinished(const desktop::ClipboardText& text);
    // From the worker thread; queued to the reader's own thread.
    void fetched(quint64 read, const desktop::ClipboardFetch& fetch);

private:
    struct Worker;
    void deliver(quint64 read, const desktop::ClipboardFetch& fetch);
    void tell(const ClipboardFetch& fetch);

    ClipboardWant want_;
    std::unique_ptr<Worker> worker_;
    quint64 last_ = 0;
    std::uint32_t selectionAtoms_[2] = {}; // CLIPBOARD and PRIMARY on Qt's own connection
};

} // namespace desktop
