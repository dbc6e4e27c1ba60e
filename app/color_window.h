// The program's one window: its controls built from the window description, its handlers
// wired, start-up run, and Quit on the button, Alt+Q, Esc and the close box.
#pragma once

#include "app/window_commands.h"
#include "editor/editor.h"
#include "editor/target_state.h"
#include "form/form.h"

#include <QWidget>
#include <memory>

namespace app {

class ColorWindow : public QWidget {
    Q_OBJECT
public:
    explicit ColorWindow(QWidget* parent = nullptr);
    ~ColorWindow() override;

    const form::Form& form() const { return form_; }
    const editor::TargetState& targetState() const { return state_; }

    // Places the window in the middle of the screen it is on.
    void centerOnScreen();

private:
    void showFocusMarks();

    form::Form form_;
    editor::TargetState state_;
    std::unique_ptr<editor::Editor> editor_;
    std::unique_ptr<app::WindowCommands> commands_;
};

} // namespace app
