#include "app/menu_item_accessible.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QWindow>

namespace app {
namespace {

// The preview menu, or a submenu of it, that shows action.
QMenu* PreviewMenuShowing(QAction* action) {
    for (QObject* associated : action->associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(associated);
        if (menu == nullptr || !menu->actions().contains(action)) {
            continue;
        }
        for (QObject* up = menu; up != nullptr; up = up->parent()) {
            if (up->objectName() == QLatin1String("previewMenu")) {
                return menu;
            }
        }
    }
    return nullptr;
}

QString WithoutAmpersands(QString text) {
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QMenu* owner, QAction* action) : owner_(owner), action_(action) {}

    bool isValid() const override { return owner_ && action_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(owner_);
    }
    int childCount() const override { return action_->menu() != nullptr ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && action_->menu() != nullptr
                   ? QAccessible::queryAccessibleInterface(action_->menu())
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && action_->menu() != nullptr && child->object() == action_->menu()
                   ? 0
                   : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* sub = child(0);
        return sub != nullptr && sub->rect().contains(x, y) ? sub : nullptr;
    }
    QRect rect() const override {
        return owner_->actionGeometry(action_).translated(owner_->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override {
        return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QPointer<QMenu> owner_;
    QPointer<QAction> action_;
};

QAccessible::State MenuItemAccessible::state() const {
    QAccessible::State s;
    s.invisible = !owner_->isVisible() || !action_->isVisible();
    s.focused = owner_->activeAction() == action_;
    s.hotTracked = owner_->style()->styleHint(QStyle::SH_Menu_MouseTracking) != 0;
    s.disabled = action_->isSeparator() || !action_->isEnabled();
    s.checkable = action_->isCheckable();
    s.checked = action_->isChecked();
    if (QMenu* sub = action_->menu()) {
        s.expandable = true;
        s.hasPopup = true;
        s.expanded = sub->isVisible();
        s.collapsed = !sub->isVisible();
    }
    return s;
}

QString MenuItemAccessible::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        return WithoutAmpersands(action_->text());
    case QAccessible::Accelerator:
        return action_->shortcut().toString(QKeySequence::NativeText);
    case QAccessible::Description:
        // Why an item is disabled, or what it would take in, spoken after its name.
        return action_->statusTip();
    default:
        return {};
    }
}

QStringList MenuItemAccessible::actionNames() const {
    if (action_->isSeparator()) {
        return {};
    }
    return {action_->menu() != nullptr ? showMenuAction() : pressAction()};
}

void MenuItemAccessible::doAction(const QString& actionName) {
    if (!action_->isEnabled()) {
        return;
    }
    if (actionName == pressAction()) {
        action_->trigger();
    } else if (actionName == showMenuAction()) {
        owner_->setActiveAction(action_);
    }
}

// AT-SPI's key binding is "mnemonic;path;accelerator": the shortcut goes last, where a screen
// reader takes the accelerator it speaks from.
QStringList MenuItemAccessible::keyBindingsForAction(const QString& actionName) const {
    const QString shortcut = text(QAccessible::Accelerator);
    if (actionName != pressAction() || shortcut.isEmpty()) {
        return {};
    }
    return {QString(), QString(), shortcut};
}

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className != QLatin1String("QAction")) {
        return nullptr;
    }
    auto* action = static_cast<QAction*>(object);
    QMenu* owner = PreviewMenuShowing(action);
    return owner != nullptr ? new MenuItemAccessible(owner, action) : nullptr;
}

} // namespace

void InstallMenuItemAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

} // namespace app
