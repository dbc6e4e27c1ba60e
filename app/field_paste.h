// Pasting into the window's text fields without waiting on the GUI thread: Ctrl+V, Shift+Insert,
// the middle button and the fields' menu read the clipboard (or the selection) through the
// program's own reader, within the limits of a color paste, and the field inserts the text as
// its own paste would once the read ends. A paste whose field changed or lost the focus
// meanwhile is dropped, and a notice says so, as it says why nothing could be read.
#pragma once

#include "desktop/clipboard_reader.h"
#include "form/form.h"

#include <QObject>
#include <QPointer>

namespace app {

class PreviewNotice;

class FieldPaste : public QObject, public form::TextField::PasteSource {
    Q_OBJECT
public:
    // A child of the window; the source of all its text fields' pastes.
    FieldPaste(const form::Form& form, PreviewNotice& notice);

    bool offered(QClipboard::Mode mode) override;
    // A newer paste replaces a pending one.
    void read(form::TextField& field, QClipboard::Mode mode) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Meanwhile { Nothing, Changed, LostFocus };
    void pasteRead(const desktop::ClipboardText& text);
    void stopWatching();

    const form::Form& form_;
    PreviewNotice& notice_;
    desktop::ClipboardReader* reader_; // a child
    QPointer<form::TextField> field_;  // the field a read is pending for
    Meanwhile meanwhile_ = Meanwhile::Nothing;
    QMetaObject::Connection changeWatch_;
    bool closed_ = false; // the window has closed: no read starts
};

} // namespace app
