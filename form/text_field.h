// A single-line text field with the events the handlers rely on: Change for every change of
// its text (typed or written), KeyPress before a typed character reaches the field (from a key
// or an input method), and focus events for focus moves inside the window. GotFocus follows the
// focus on the next turn of the event loop, or sooner when the field gets input first. Its
// pastes (Ctrl+V, Shift+Insert, the middle button, its menu) can read the clipboard through a
// source of the program's own, which never waits for the clipboard's owner on the GUI thread.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <cstdint>
#include <functional>

namespace form {

// Codes KeyPress hands over for the two keys that are not printable characters.
inline constexpr std::int16_t kBackspaceCode = 8;
inline constexpr std::int16_t kEnterCode = 13;

class TextField : public QLineEdit {
    Q_OBJECT
public:
    // Gets the typed character's code and may change it: 0 cancels the key, another code is
    // handled as if that character had been typed.
    using KeyPressHandler = std::function<void(std::int16_t& code)>;

    // Where the field's pastes read the clipboard (QClipboard::Clipboard) and the selection of
    // a middle click (QClipboard::Selection).
    class PasteSource {
    public:
        virtual ~PasteSource() = default;
        // Whether some program holds it, known without asking that program.
        virtual bool offered(QClipboard::Mode mode) = 0;
        // Reads it for field, which gets the text through insertPasted once the read ends,
        // unless the source finds the paste no longer wanted.
        virtual void read(TextField& field, QClipboard::Mode mode) = 0;
    };

    explicit TextField(QWidget* parent = nullptr);

    // Replaces the whole text; a new text raises Change before this returns.
    void writeText(const QString& text);
    void setSelStart(int start);
    void setSelLength(int length);
    void setKeyPressHandler(KeyPressHandler handler);
    // Without a source (the default) the toolkit reads the clipboard itself.
    void setPasteSource(PasteSource* source);
    // Inserts a text read for a paste as the toolkit's paste inserts it: over the selection,
    // and nothing at all when both are empty.
    void insertPasted(const QString& text);

signals:
    void change();
    void gotFocus();
    void lostFocus();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // What is left of several typed characters once each has been through KeyPress.
    QString filterCharacters(QStringView text);
    // Raises a GotFocus still owed to the last focus move, once.
    void raiseGotFocus();

    KeyPressHandler keyPress_;
    PasteSource* pasteSource_ = nullptr;
    // Set between a focus-in caused by a mouse press and that press itself.
    bool focusedByMouse_ = false;
    bool gotFocusPending_ = false;
};

// Whether a focus change comes from a move inside the window (click, Tab, code) rather than
// from the window being activated or deactivated or a popup menu opening.
bool IsFocusMoveInsideWindow(Qt::FocusReason reason);

} // namespace form
