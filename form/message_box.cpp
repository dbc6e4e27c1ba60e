#include "form/message_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>

namespace form {
namespace {

// The title bar's icon and buttons (window menu, minimize, maximize, close), each about twice
// the title's line height wide.
constexpr int kTitleBarButtons = 4;

// A box no wider than its short prompt has its title cut by the window manager to its first
// letter: the box is made as wide as its title, the program's name when it has none of its
// own, in a bold face as title bars draw it, beside the title bar's buttons.
void MakeRoomForTitle(QMessageBox& box) {
    const QString title =
        box.windowTitle().isEmpty() ? QGuiApplication::applicationDisplayName() : box.windowTitle();
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(title) + kTitleBarButtons * 2 * metrics.height();
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

} // namespace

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
    MakeRoomForTitle(*box);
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
