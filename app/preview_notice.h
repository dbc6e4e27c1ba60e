// The one notice of the window: a line just below the rounded rectangle for what a command
// did or why it changed nothing (a copy, a refused paste, a readable color out of reach),
// announced by assistive tools as a notification. A newer notice replaces it; it goes with the next
// change of either color or after a few seconds. It covers no control and neither color, and
// nothing of it exists until the first notice.
#pragma once

#include "form/form.h"

#include <QObject>
#include <QString>
#include <QTimer>

namespace app {

class NoticeLabel;

class PreviewNotice : public QObject {
    Q_OBJECT
public:
    PreviewNotice(QWidget* window, const form::Form& form);

    // Shows text exactly, as one line.
    void show(const QString& text);

private:
    void hide();
    void place(const QString& text);

    QWidget* window_;
    const form::Form& form_;
    NoticeLabel* line_ = nullptr; // made for the first notice
    QTimer expiry_;
};

} // namespace app
