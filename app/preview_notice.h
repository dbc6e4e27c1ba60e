// The one notice of the window: a line just below the rounded rectangle for what a command
// did or why it changed nothing (a copy, a refused paste, a readable color out of reach),
// announced by assistive tools as a notification. It starts where the rectangle starts, in the
// window's caption font, and ends the window's margin short of its right edge; a message too
// long for the line is wrapped, and its lines shown in turn in the same place, as the strip
// under the rectangle holds only one. A newer notice replaces it; it goes with the next change
// of either color or once read. Chosen from a menu, it shows once the window has the focus
// back, so that a screen reader speaks it after the window's return rather than dropping it. It
// covers no control and neither color, and nothing of it exists until the first notice.
#pragma once

#include "form/form.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace app {

class NoticeLabel;

class PreviewNotice : public QObject {
    Q_OBJECT
public:
    PreviewNotice(QWidget* window, const form::Form& form);

    // Shows text exactly, wrapped where it is too long for one line.
    void show(const QString& text);

private:
    // Shows text now, and has assistive tools announce it.
    void announce(const QString& text);
    void announcePending();
    void hide();
    void next();
    void place();

    QWidget* window_;
    const form::Form& form_;
    NoticeLabel* line_ = nullptr; // made for the first notice
    QStringList parts_;           // what the strip shows in turn
    qsizetype part_ = 0;
    QTimer expiry_;
    QString pending_;  // waits for the window's focus to come back from a menu
    QTimer focusWait_; // how long it waits at most
};

// The lines text takes in font when wrapped at blanks to width.
QStringList WrappedLines(const QString& text, const QFont& font, qreal width);

} // namespace app
