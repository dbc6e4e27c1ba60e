#include "tests/support/box_closer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace testing {

namespace detail {
struct BoxCloserState {
    bool armed = true;
    BoxCloser::Stop stop = BoxCloser::Stop::AtDeadline;
    QDeadlineTimer deadline;
    QStringList closed;
};
} // namespace detail

namespace {

// What a person would do to get rid of the box: its default button, else its escape button.
void Dismiss(QWidget* modal) {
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
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->accept();
        return;
    }
    modal->close();
}

QString TextOf(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        return box->text();
    }
    return modal->windowTitle();
}

void Look(const std::weak_ptr<detail::BoxCloserState>& weak) {
    const std::shared_ptr<detail::BoxCloserState> shared = weak.lock();
    if (!shared || !shared->armed) {
        return;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        shared->closed.append(TextOf(modal));
        Dismiss(modal);
        if (shared->stop == BoxCloser::Stop::AfterFirstBox) {
            shared->armed = false;
            return;
        }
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
    const std::weak_ptr<detail::BoxCloserState> weak = state_;
    QTimer::singleShot(0, qApp, [weak] { Look(weak); });
}

BoxCloser::~BoxCloser() {
    state_->armed = false;
}

QStringList BoxCloser::closedTexts() const {
    return state_->closed;
}

} // namespace testing
