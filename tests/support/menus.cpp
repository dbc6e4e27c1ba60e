#include "tests/support/menus.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>

namespace testing {

QAction* MenuItem(const QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions()) {
        if (a->text() == text) {
            return a;
        }
    }
    return nullptr;
}

bool ChooseInSubmenu(QMenu* menu, const QString& submenu, const QString& text) {
    QAction* opener = menu != nullptr ? MenuItem(menu, submenu) : nullptr;
    if (opener == nullptr || opener->menu() == nullptr) {
        return false;
    }
    QMenu* sub = opener->menu();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(opener).center());
    if (!QTest::qWaitFor([sub] { return sub->isVisible(); })) {
        return false;
    }
    QAction* item = MenuItem(sub, text);
    if (item == nullptr) {
        return false;
    }
    QTest::mouseClick(sub, Qt::LeftButton, {}, sub->actionGeometry(item).center());
    return QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; });
}

void ClosePopups() {
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
}

void RightClickAt(QWidget* window, QPoint inWindow) {
    QWidget* target = window->childAt(inWindow);
    if (target == nullptr) {
        target = window;
    }
    const QPoint local = target->mapFrom(window, inWindow);
    QContextMenuEvent request(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
    QCoreApplication::sendEvent(target, &request);
}

QMenu* OpenPopup() {
    QCoreApplication::processEvents();
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QMenu* OpenPreviewMenu() {
    QMenu* menu = OpenPopup();
    return menu != nullptr && menu->objectName() == u"previewMenu" ? menu : nullptr;
}

QString ShownToolTip() {
    return QToolTip::isVisible() ? QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText()
                                 : QString();
}

const QWidget* ToolTipWidget() {
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == u"qtooltip_label" && w->isVisible()) {
            return w;
        }
    }
    return nullptr;
}

const QWidget* NoticeWidget(const QWidget& window) {
    return window.findChild<QLabel*>(QStringLiteral("previewNotice"));
}

QString ShownNotice(const QWidget& window) {
    const auto* line = static_cast<const QLabel*>(NoticeWidget(window));
    return line != nullptr && line->isVisible() ? line->text() : QString();
}

} // namespace testing
