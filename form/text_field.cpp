#include "form/text_field.h"

#include "form/change_hook.h"
#include "form/edit_menu.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <limits>
#include <utility>

namespace form {
namespace {

// The code a key hands to KeyPress, or nothing for keys that are not typed characters
// (editing shortcuts, arrows, Delete, Home, End and the like act as usual).
std::optional<std::int16_t> TypedCode(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Backspace:
        return kBackspaceCode;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kEnterCode;
    default:
        break;
    }
    const QString text = event.text();
    if (text.isEmpty() || text.front().unicode() < 0x20 || text.front().unicode() == 0x7F) {
        return std::nullopt;
    }
    // Ctrl and Meta make a shortcut, except Ctrl+Alt, which is AltGr typing a character on
    // some keyboards.
    const Qt::KeyboardModifiers mods = event.modifiers();
    const bool altGr = (mods & Qt::ControlModifier) && (mods & Qt::AltModifier);
    if ((mods & (Qt::ControlModifier | Qt::MetaModifier)) && !altGr) {
        return std::nullopt;
    }
    // A character outside the 16-bit code range (a surrogate pair) is handed over by its first
    // unit; the key then only goes through when the handler leaves that code unchanged.
    return static_cast<std::int16_t>(text.front().unicode());
}

// The length of the character text starts with: a surrogate pair counts as one.
qsizetype FirstCharacterLength(QStringView text) {
    return text.size() >= 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate() ? 2 : 1;
}

bool IsControlCharacter(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

} // namespace

bool IsFocusMoveInsideWindow(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
    // No field limits the length of its text.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, [this] {
        ChangeEventScope scope;
        emit change();
    });
}

void TextField::writeText(const QString& text) {
    setText(text);
}

void TextField::setSelStart(int start) {
    setCursorPosition(start);
}

void TextField::setSelLength(int length) {
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    setSelection(start, length);
}

void TextField::setKeyPressHandler(KeyPressHandler handler) {
    keyPress_ = std::move(handler);
}

void TextField::setPasteSource(PasteSource* source) {
    pasteSource_ = source;
}

void TextField::insertPasted(const QString& text) {
    if (text.isEmpty() && !hasSelectedText()) {
        return;
    }
    insert(text);
}

QString TextField::filterCharacters(QStringView text) {
    QString kept;
    while (!text.isEmpty()) {
        const QStringView character = text.first(FirstCharacterLength(text));
        text = text.sliced(character.size());
        if (IsControlCharacter(character.front())) {
            continue; // not a typed character; a key with it inserts nothing either
        }
        const auto typed = static_cast<std::int16_t>(character.front().unicode());
        std::int16_t code = typed;
        keyPress_(code);
        if (code == typed) {
            kept += character;
        } else if (code != 0 && code != kBackspaceCode && code != kEnterCode) {
            kept += QChar(static_cast<char16_t>(code));
        }
    }
    return kept;
}

void TextField::keyPressEvent(QKeyEvent* event) {
    if (pasteSource_ != nullptr && !isReadOnly() && event->matches(QKeySequence::Paste)) {
        // As the toolkit's keys: Ctrl+Shift+Insert, where it pastes, pastes the selection.
        const bool selection = event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        pasteSource_->read(*this, selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    const std::optional<std::int16_t> typed = keyPress_ ? TypedCode(*event) : std::nullopt;
    if (!typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString text = event->text();
    if (*typed != kBackspaceCode && *typed != kEnterCode &&
        FirstCharacterLength(text) < text.size()) {
        // A key that types several characters: each one is a KeyPress of its own.
        const QString kept = filterCharacters(text);
        if (!kept.isEmpty()) {
            insert(kept);
        }
        event->accept();
        return;
    }
    std::int16_t code = *typed;
    keyPress_(code);
    if (code == *typed) {
        QLineEdit::keyPressEvent(event);
    } else if (code == 0) {
        event->accept();
    } else if (code == kBackspaceCode) {
        backspace();
    } else if (code == kEnterCode) {
        // A single-line field inserts nothing for Enter.
        event->ignore();
    } else {
        insert(QString(QChar(static_cast<char16_t>(code))));
    }
}

void TextField::inputMethodEvent(QInputMethodEvent* event) {
    if (!keyPress_ || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Characters composed by an input method (dead keys, Compose, IBus) are typed as well and
    // go through KeyPress like keys do; what is being composed is only shown.
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(filterCharacters(event->commitString()), event->replacementStart(),
                             event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
    event->setAccepted(filtered.isAccepted());
}

bool TextField::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::FocusOut:
        // Whatever the user does next finds GotFocus done, as if it had run at once.
        raiseGotFocus();
        break;
    default:
        break;
    }
    return QLineEdit::event(event);
}

void TextField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!IsFocusMoveInsideWindow(event->reason())) {
        return;
    }
    focusedByMouse_ = event->reason() == Qt::MouseFocusReason;
    // On the next turn of the event loop, after Qt has told assistive tools of the focus: a
    // selection made before that reaches a screen reader first, which then moves to the field
    // silently and never says its name.
    gotFocusPending_ = true;
    QMetaObject::invokeMethod(this, &TextField::raiseGotFocus, Qt::QueuedConnection);
}

void TextField::raiseGotFocus() {
    if (std::exchange(gotFocusPending_, false)) {
        emit gotFocus();
    }
}

void TextField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    focusedByMouse_ = false;
    if (IsFocusMoveInsideWindow(event->reason())) {
        emit lostFocus();
    }
}

void TextField::mousePressEvent(QMouseEvent* event) {
    // The click that gave the field the focus keeps the selection GotFocus made; later clicks
    // place the caret as usual.
    if (focusedByMouse_) {
        focusedByMouse_ = false;
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void TextField::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the selection where its press put the caret.
    if (pasteSource_ != nullptr && event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteSource_->read(*this, QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextField::contextMenuEvent(QContextMenuEvent* event) {
    if (pasteSource_ == nullptr) {
        QLineEdit::contextMenuEvent(event);
        return;
    }
    // The toolkit's menu asks the clipboard's owner for its text to enable Paste; this one
    // enables it while some program holds the clipboard and reads only when it is chosen.
    QMenu* menu = MakeEditMenu(
        *this, pasteSource_->offered(QClipboard::Clipboard),
        [this] { pasteSource_->read(*this, QClipboard::Clipboard); }, [this] { del(); });
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

} // namespace form
