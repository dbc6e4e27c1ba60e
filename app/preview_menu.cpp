#include "app/preview_menu.h"

#include "app/menu_item_accessible.h"
#include "form/shape_control.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QWidget>

namespace app {

PreviewMenu::PreviewMenu(QWidget* window, form::ShapeControl* preview,
                         std::function<void(QMenu&)> fill)
    : QObject(window), window_(window), preview_(preview), fill_(std::move(fill)) {
    InstallMenuItemAccessibility();
    // The window sees every menu request its controls leave unanswered.
    window->installEventFilter(this);
}

void PreviewMenu::open(QPoint globalPos) {
    auto* menu = new QMenu(window_);
    menu->setObjectName(QStringLiteral("previewMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setToolTipsVisible(true);
    fill_(*menu);
    menu->popup(globalPos);
}

bool PreviewMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || event->type() != QEvent::ContextMenu) {
        return false;
    }
    auto* request = static_cast<QContextMenuEvent*>(event);
    if (request->reason() == QContextMenuEvent::Mouse) {
        const QPoint onPreview = preview_->mapFrom(window_, request->pos());
        if (!preview_->coversPoint(onPreview)) {
            return false;
        }
        open(request->globalPos());
    } else {
        // From the keyboard: at the middle of the preview, whichever control has the focus.
        open(preview_->mapToGlobal(preview_->rect().center()));
    }
    request->accept();
    return true;
}

void RequestMenuOfFocus(QWidget* window) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr || target->window() != window) {
        target = window;
    }
    // Where the platform puts a keyboard menu: at the caret of a field, else the middle.
    QRect spot = target->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    if (!spot.isValid()) {
        spot = target->rect();
    }
    QContextMenuEvent request(QContextMenuEvent::Keyboard, spot.center(),
                              target->mapToGlobal(spot.center()));
    QCoreApplication::sendEvent(target, &request);
}

} // namespace app
