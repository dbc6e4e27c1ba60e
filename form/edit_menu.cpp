#include "form/edit_menu.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QStyleHints>

namespace form {

namespace {

// The item's text with its shortcut after a tab, where the desktop shows shortcuts in menus.
QString WithShortcut(const QString& text, QKeySequence::StandardKey key) {
    if (QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus) ||
        !QGuiApplication::styleHints()->showShortcutsInContextMenus()) {
        return text;
    }
    return text + u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
}

QAction* AddItem(QMenu& menu, const QString& text, const QString& icon, bool enabled) {
    QAction* action = menu.addAction(text);
    action->setEnabled(enabled);
    if (const QIcon themed = QIcon::fromTheme(icon); !themed.isNull()) {
        action->setIcon(themed);
    }
    return action;
}

} // namespace

// The toolkit's words, so that its translations apply.
QMenu* MakeEditMenu(QLineEdit& field, bool pasteOffered, std::function<void()> paste,
                    std::function<void()> deleteSelected) {
    auto* menu = new QMenu(&field);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const bool editable = !field.isReadOnly();
    const bool selected = field.hasSelectedText();
    const bool copyable = selected && field.echoMode() == QLineEdit::Normal;
    const bool allSelected =
        selected && field.selectionStart() == 0 && field.selectionLength() == field.text().size();
    if (editable) {
        QObject::connect(AddItem(*menu, WithShortcut(QLineEdit::tr("&Undo"), QKeySequence::Undo),
                                 QStringLiteral("edit-undo"), field.isUndoAvailable()),
                         &QAction::triggered, &field, &QLineEdit::undo);
        QObject::connect(AddItem(*menu, WithShortcut(QLineEdit::tr("&Redo"), QKeySequence::Redo),
                                 QStringLiteral("edit-redo"), field.isRedoAvailable()),
                         &QAction::triggered, &field, &QLineEdit::redo);
        menu->addSeparator();
        QObject::connect(AddItem(*menu, WithShortcut(QLineEdit::tr("Cu&t"), QKeySequence::Cut),
                                 QStringLiteral("edit-cut"), copyable),
                         &QAction::triggered, &field, &QLineEdit::cut);
    }
    QObject::connect(AddItem(*menu, WithShortcut(QLineEdit::tr("&Copy"), QKeySequence::Copy),
                             QStringLiteral("edit-copy"), copyable),
                     &QAction::triggered, &field, &QLineEdit::copy);
    if (editable) {
        QObject::connect(AddItem(*menu, WithShortcut(QLineEdit::tr("&Paste"), QKeySequence::Paste),
                                 QStringLiteral("edit-paste"), pasteOffered),
                         &QAction::triggered, &field, std::move(paste));
        QObject::connect(AddItem(*menu, QLineEdit::tr("Delete"), QStringLiteral("edit-delete"),
                                 selected && !field.text().isEmpty()),
                         &QAction::triggered, &field, std::move(deleteSelected));
    }
    menu->addSeparator();
    QObject::connect(
        AddItem(*menu, WithShortcut(QLineEdit::tr("Select All"), QKeySequence::SelectAll),
                QStringLiteral("edit-select-all"), !field.text().isEmpty() && !allSelected),
        &QAction::triggered, &field, &QLineEdit::selectAll);
    return menu;
}

} // namespace form
