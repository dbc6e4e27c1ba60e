#include "tests/support/menus.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace testing {

QAction* MenuItem(const QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions()) {
        if (a->text() == text) {
            return a;
        }
    }
    return nullptr;
}

void ClosePopups() {
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
}

} // namespace testing
