// Menus in the tests: opening the preview's menu as a right-click does, finding an item by its
// text, closing whatever popups are open, and reading the tooltip and the notice shown at the
// preview.
#pragma once

#include <QPoint>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace testing {

// The item of menu whose text is text, or nullptr.
QAction* MenuItem(const QMenu* menu, const QString& text);

// Chooses the item text of the submenu named submenu of the open menu as the user does: a
// click opens the submenu, a click on the item runs it and closes every menu. False when
// either is missing or the menus did not close.
[[nodiscard]] bool ChooseInSubmenu(QMenu* menu, const QString& submenu, const QString& text);

// Closes every open popup, the innermost first.
void ClosePopups();

// What the platform does for a right-click: a menu request to the widget under the pointer,
// which hands it on to its parents while nobody takes it.
void RightClickAt(QWidget* window, QPoint inWindow);

// The popup menu that is open, if any; OpenPreviewMenu only the preview's.
QMenu* OpenPopup();
QMenu* OpenPreviewMenu();

// The tooltip's text as shown, plain, and its window; empty and nullptr when none shows.
QString ShownToolTip();
const QWidget* ToolTipWidget();

// The notice's line below the preview, or nullptr while none was ever shown; the message it
// shows, empty when none shows.
const QWidget* NoticeWidget(const QWidget& window);
QString ShownNotice(const QWidget& window);

} // namespace testing
