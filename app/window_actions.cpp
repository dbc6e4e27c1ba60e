#include "app/window_actions.h"

#include <QList>
#include <QWidget>

namespace app {
namespace {

QAction* AddAction(QWidget* window, const char* name, const QList<QKeySequence>& keys) {
    auto* action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

} // namespace

WindowActions AddWindowActions(QWidget* window) {
    WindowActions a;
    a.copyHex = AddAction(window, "copyColor", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)});
    a.paste = AddAction(window, "pasteColor", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)});
    a.swap = AddAction(window, "swapColors", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X)});
    a.pick = AddAction(window, "pickFromScreen", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)});
    a.openMenu = AddAction(window, "openPreviewMenu",
                           {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
    return a;
}

} // namespace app
