// A single-line text field with the events the handlers rely on: Change for every change of
// its text (typed or written), KeyPress before a typed character reaches the field (from a key
// or an input method), and focus events for focus moves inside the window. GotFocus follows the
// focus on the next turn of the event loop, or sooner when the field gets input first.
#pragma once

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

    explicit TextField(QWidget* parent = nullptr);

    // Replaces the whole text; a new text raises Change before this returns.
    void writeText(const QString& text);
    void setSelStart(int start);
    void setSelLength(int length);
    void setKeyPressHandler(KeyPressHandler handler);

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

private:
    // What is left of several typed characters once each has been through KeyPress.
    QString filterCharacters(QStringView text);
    // Raises a GotFocus still owed to the last focus move, once.
    void raiseGotFocus();

    KeyPressHandler keyPress_;
    // Set between a focus-in caused by a mouse press and that press itself.
    bool focusedByMouse_ = false;
    bool gotFocusPending_ = false;
};

// Whether a focus change comes from a move inside the window (click, Tab, code) rather than
// from the window being activated or deactivated or a popup menu opening.
bool IsFocusMoveInsideWindow(Qt::FocusReason reason);

} // namespace form
