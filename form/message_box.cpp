#include "form/message_box.h"

#include <QMessageBox>
#include <QPointer>

namespace form {

bool ShowMessage(QWidget* parent, const QString& prompt) {
    // Both watched: should the parent go while the box is open, it takes the box with it, and
    // neither may be touched afterwards.
    const QPointer<QWidget> owner = parent;
    QPointer<QMessageBox> box = new QMessageBox(parent);
    box->setIcon(QMessageBox::NoIcon);
    box->setWindowTitle(QString());
    box->setTextFormat(Qt::PlainText);
    box->setText(prompt);
    box->setStandardButtons(QMessageBox::Ok);
    box->setDefaultButton(QMessageBox::Ok);
    box->exec();
    delete box;
    if (parent != nullptr && owner.isNull()) {
        return false;
    }
    // Hand the activation back to the window that asked, as a window manager would; without
    // one (a bare X server, the offscreen platform) no window would have the focus.
    if (owner != nullptr && owner->window()->isVisible()) {
        owner->window()->activateWindow();
    }
    return true;
}

} // namespace form
