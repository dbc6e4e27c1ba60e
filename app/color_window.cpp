#include "app/color_window.h"

#include "app/startup.h"
#include "editor/start_editing.h"
#include "form/accessibility.h"
#include "form/window_builder.h"
#include "form/window_icon.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

namespace app {
namespace {

// To assistive tools the program's window is a window, not a plain widget.
QAccessibleInterface* WindowAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("app::ColorWindow")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

void InstallWindowAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&WindowAccessible);
        return true;
    }();
    (void)installed;
}

} // namespace

ColorWindow::ColorWindow(QWidget* parent) : QWidget(parent) {
    InstallWindowAccessibility();
    form::InstallAccessibility();
    form::BuildWindow(this);
    setWindowIcon(QIcon(QPixmap::fromImage(form::WindowIconImage())));
    form_ = form::Form::bind(this);
    editor_ = std::make_unique<editor::Editor>(form_, state_);
    commands_ = std::make_unique<app::WindowCommands>(this, form_, state_);

    // Quit closes the window; with it gone, the program ends. Esc anywhere clicks Quit, as
    // a cancel button would; Alt+Q comes from the button's caption.
    connect(form_.cmdQuit, &QPushButton::clicked, this, &QWidget::close);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, form_.cmdQuit, &QPushButton::click);

    RunStartup(form_);
    editor::StartEditing(form_, state_);
    showFocusMarks();
    form_.cmdQuit->setFocus(Qt::OtherFocusReason);
    centerOnScreen();
}

ColorWindow::~ColorWindow() = default;

// The style draws the mark of the control with the keyboard focus only once the keys have
// moved the focus; from the start on, and after a click, it shows where typing goes, Quit
// included.
void ColorWindow::showFocusMarks() {
    setAttribute(Qt::WA_KeyboardFocusChange);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && now->window() == this && !testAttribute(Qt::WA_KeyboardFocusChange)) {
            setAttribute(Qt::WA_KeyboardFocusChange);
            now->update();
        }
    });
}

void ColorWindow::centerOnScreen() {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (s == nullptr) {
        return;
    }
    const QRect area = s->availableGeometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

} // namespace app
