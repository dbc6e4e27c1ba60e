#include "app/field_paste.h"

#include "app/preview_notice.h"

#include <QEvent>
#include <QFocusEvent>

namespace app {

namespace {

desktop::Selection SelectionOf(QClipboard::Mode mode) {
    return mode == QClipboard::Selection ? desktop::Selection::Primary
                                         : desktop::Selection::Clipboard;
}

} // namespace

FieldPaste::FieldPaste(const form::Form& form, PreviewNotice& notice)
    : QObject(form.frmRGB), form_(form), notice_(notice),
      reader_(new desktop::ClipboardReader(this, desktop::ClipboardWant::Text)) {
    connect(reader_, &desktop::ClipboardReader::textFinished, this, &FieldPaste::pasteRead);
    for (form::TextField* field :
         {form.txtR, form.txtG, form.txtB, form.txtRH, form.txtGH, form.txtBH, form.txtDecimal}) {
        field->setPasteSource(this);
    }
    // Closing the window ends a pending read.
    form.frmRGB->installEventFilter(this);
}

bool FieldPaste::offered(QClipboard::Mode mode) {
    return reader_->offersText(SelectionOf(mode));
}

void FieldPaste::read(form::TextField& field, QClipboard::Mode mode) {
    stopWatching();
    reader_->cancel();
    if (closed_) {
        return; // asked for by input queued behind the window's closing
    }
    field_ = &field;
    meanwhile_ = Meanwhile::Nothing;
    changeWatch_ = connect(&field, &form::TextField::change, this, [this] {
        if (meanwhile_ == Meanwhile::Nothing) {
            meanwhile_ = Meanwhile::Changed;
        }
    });
    field.installEventFilter(this);
    reader_->read(SelectionOf(mode));
}

void FieldPaste::pasteRead(const desktop::ClipboardText& text) {
    const QPointer<form::TextField> field = field_;
    stopWatching();
    if (!text.text) {
        notice_.show(text.refusal);
    } else if (field == nullptr) {
        return;
    } else if (meanwhile_ == Meanwhile::Changed) {
        notice_.show(QStringLiteral("The paste was dropped: the field changed while the "
                                    "clipboard was read"));
    } else if (meanwhile_ == Meanwhile::LostFocus) {
        notice_.show(QStringLiteral("The paste was dropped: the field lost the focus while the "
                                    "clipboard was read"));
    } else {
        field->insertPasted(*text.text);
    }
}

void FieldPaste::stopWatching() {
    disconnect(changeWatch_);
    if (field_ != nullptr) {
        field_->removeEventFilter(this);
    }
    field_ = nullptr;
}

bool FieldPaste::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_.frmRGB && event->type() == QEvent::Close) {
        closed_ = true;
        reader_->cancel();
        stopWatching();
    } else if (watched == form_.frmRGB && event->type() == QEvent::Show) {
        closed_ = false;
    } else if (watched == field_ && event->type() == QEvent::FocusOut &&
               static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
               meanwhile_ == Meanwhile::Nothing) {
        // A menu opening over the field takes the focus only for a while.
        meanwhile_ = Meanwhile::LostFocus;
    }
    return false;
}

} // namespace app
