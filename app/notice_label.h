// The line that shows a notice in the window: a plain-text label that assistive tools see as
// a notification whose name is the message.
#pragma once

#include <QLabel>

namespace app {

class NoticeLabel : public QLabel {
    Q_OBJECT
public:
    explicit NoticeLabel(QWidget* window);

    // Shows text in place of what the line said, and has assistive tools announce it: shown
    // anew, so that a message that replaces another is announced too.
    void announce(const QString& text);

protected:
    // The whole message stays the label's text, for assistive tools; a line wider than the
    // label is drawn cut short with "…".
    void paintEvent(QPaintEvent* event) override;
};

} // namespace app
