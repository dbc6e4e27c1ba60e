#include "form/message_box.h"

#include <QMessageBox>
#include <QPointer>

namespace form {

void ShowMessage(QWidget* parent, const QString& prompt) {
    // On the heap and watched: should the parent go while the box is open, it takes the box
    // with it and the delete below finds nothing left.
    QPointer<QMessageBox> box = new QMessageBox(parent);
    box->setIcon(QMessageBox::NoIcon);
    box->setWindowTitle(QString());
    box->setTextFormat(Qt::PlainText);
    box->setText(prompt);
    box->setStandardButtons(QMessageBox::Ok);
    box->setDefaultButton(QMessageBox::Ok);
    box->exec();
    delete box;
    // Hand the activation back to the window that asked, as a window manager would; without
    // one (a bare X server, the offscreen platform) no window would have the focus.
    if (parent != nullptr && parent->window()->isVisible()) {
        parent->window()->activateWindow();
    }
}

} // namespace form
