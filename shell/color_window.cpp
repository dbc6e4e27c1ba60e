#include "shell/color_window.h"

#include "shell/accessibility.h"
#include "shell/startup.h"
#include "shell/window_builder.h"
#include "shell/window_icon.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

namespace shell {

ColorWindow::ColorWindow(QWidget* parent) : QWidget(parent) {
    InstallAccessibility();
    BuildWindow(this);
    setWindowIcon(QIcon(QPixmap::fromImage(WindowIconImage())));
    form_ = Form::bind(this);
    editor_ = std::make_unique<editor::Editor>(form_, state_);
    commands_ = std::make_unique<app::WindowCommands>(this, form_);

    // Quit closes the window; with it gone, the program ends. Esc anywhere clicks Quit, as
    // a cancel button would; Alt+Q comes from the button's caption.
    connect(form_.cmdQuit, &QPushButton::clicked, this, &QWidget::close);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, form_.cmdQuit, &QPushButton::click);

    RunStartup(form_, state_);
    form_.cmdQuit->setFocus(Qt::OtherFocusReason);
    centerOnScreen();
}

ColorWindow::~ColorWindow() = default;

void ColorWindow::centerOnScreen() {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (s == nullptr) {
        return;
    }
    const QRect area = s->availableGeometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

} // namespace shell
