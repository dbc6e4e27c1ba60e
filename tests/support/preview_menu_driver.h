// Driving the preview menu and reading the tooltip at the preview, as a user sees them, for the
// offscreen window tests.
#pragma once

#include <QPoint>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace testing {

// What the platform does for a right-click: a menu request to the widget under the pointer,
// which hands it on to its parents while nobody takes it.
void RightClickAt(QWidget* window, QPoint inWindow);

// The popup menu that is open, if any; the preview's menu only, for OpenPreviewMenu.
QMenu* OpenPopup();
QMenu* OpenPreviewMenu();
void ClosePopups();

QAction* ItemNamed(const QMenu* menu, const QString& text);

// The tooltip's text as shown, plain; empty when none shows.
QString ShownToolTip();
const QWidget* ToolTipWidget();

} // namespace testing
