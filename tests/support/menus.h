// Menus in the tests: finding an item by its text and closing whatever popups are open.
#pragma once

#include <QString>

class QAction;
class QMenu;

namespace testing {

// The item of menu whose text is text, or nullptr.
QAction* MenuItem(const QMenu* menu, const QString& text);

// Closes every open popup, the innermost first.
void ClosePopups();

} // namespace testing
