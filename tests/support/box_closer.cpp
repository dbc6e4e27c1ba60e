#include "tests/support/box_closer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace testing {

namespace detail {
struct BoxCloserState {
    bool armed = true;
    BoxCloser::Stop stop = BoxCloser::Stop::AtDeadline;
    QDeadlineTimer deadline;
    QList<SeenBox> closed;
    // The window to make active again after a box: the box's parent's, else the one that was
    // active when the closer started.
    QPointer<QWidget> owner;
    // The box being closed and how many times it was tried.
    QPointer<QWidget> current;
    int attempts = 0;
};
} // namespace detail

namespace {

// What a person would do to get rid of the box: its default button, else its escape button.
// A box still there when looked at again gets firmer treatment each time, down to hiding it,
// which ends its event loop too.
void Dismiss(QWidget* modal, int attempt) {
    auto* dialog = qobject_cast<QDialog*>(modal);
    if (attempt == 0) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            QAbstractButton* button = box->defaultButton();
            if (button == nullptr) {
                button = box->escapeButton();
            }
            if (button != nullptr) {
                button->click();
                return;
            }
        }
        if (dialog != nullptr) {
            dialog->accept();
            return;
        }
    }
    if (attempt <= 1 && dialog != nullptr) {
        dialog->reject();
    } else if (attempt <= 2) {
        modal->close();
    } else {
        modal->hide();
    }
}

// A window manager makes the box's owner active again once the box is gone; the offscreen
// platform does not, and without it no click or Tab could focus anything afterwards. The
// request goes through the platform and arrives with the next events, as it would from one.
void HandBackActivation(QWidget* owner) {
    if (owner != nullptr && owner->isVisible()) {
        owner->activateWindow();
    }
}

SeenBox Describe(QWidget* modal) {
    SeenBox seen;
    seen.title = modal->windowTitle();
    seen.width = modal->width();
    seen.text = seen.title;
    seen.modal = modal->isModal();
    seen.parent = modal->parentWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen.messageBox = true;
        seen.text = box->text();
        seen.icon = box->icon();
        seen.standardButtons = box->standardButtons();
        seen.buttonCount = box->buttons().size();
    }
    return seen;
}

void Look(const std::weak_ptr<detail::BoxCloserState>& weak) {
    const std::shared_ptr<detail::BoxCloserState> shared = weak.lock();
    if (!shared || !shared->armed) {
        return;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (modal != shared->current) {
            shared->current = modal;
            shared->attempts = 0;
            shared->closed.append(Describe(modal));
            if (modal->parentWidget() != nullptr) {
                shared->owner = modal->parentWidget()->window();
            }
        }
        Dismiss(modal, shared->attempts++);
        HandBackActivation(shared->owner);
        // Looks again in any case, in case the box did not go.
        QTimer::singleShot(0, qApp, [weak] { Look(weak); });
        return;
    }
    if (shared->stop == BoxCloser::Stop::AfterFirstBox && !shared->closed.isEmpty()) {
        shared->armed = false;
        return;
    }
    if (shared->deadline.hasExpired()) {
        shared->armed = false;
        return;
    }
    QTimer::singleShot(0, qApp, [weak] { Look(weak); });
}

} // namespace

BoxCloser::BoxCloser(Stop stop, std::chrono::milliseconds deadline)
    : state_(std::make_shared<detail::BoxCloserState>()) {
    state_->stop = stop;
    state_->deadline = QDeadlineTimer(deadline);
    state_->owner = QApplication::activeWindow();
    const std::weak_ptr<detail::BoxCloserState> weak = state_;
    QTimer::singleShot(0, qApp, [weak] { Look(weak); });
}

BoxCloser::~BoxCloser() {
    state_->armed = false;
    QWidget* owner = state_->owner;
    if (!state_->closed.isEmpty() && owner != nullptr && QApplication::activeWindow() != owner) {
        // A box closed at the very end: let the owner's activation arrive before going.
        HandBackActivation(owner);
        QCoreApplication::processEvents();
    }
}

QList<SeenBox> BoxCloser::closed() const {
    return state_->closed;
}

QStringList BoxCloser::closedTexts() const {
    QStringList texts;
    for (const SeenBox& box : state_->closed) {
        texts.append(box.text);
    }
    return texts;
}

} // namespace testing
