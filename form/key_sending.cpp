#include "form/key_sending.h"

#include <QApplication>
#include <QKeyEvent>

namespace form {

void SendTab(QWidget* window) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) {
        target = window;
    }
    if (target == nullptr) {
        return;
    }
    // Posted, not sent: the key that asked for it finishes first, as with a real Tab typed
    // after it.
    const QString tab(QChar(u'\t'));
    QCoreApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, tab));
    QCoreApplication::postEvent(
        target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier, tab));
}

} // namespace form
