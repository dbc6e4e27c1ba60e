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
    // anew, so that a message that replaces another is announced too. part is what of it the
    // line draws.
    void announce(const QString& text, const QString& part);
    // Draws another part of the same message, announcing nothing.
    void showPart(const QString& part);
    const QString& part() const { return part_; }

protected:
    // The whole message stays the label's text, for assistive tools; the line draws its part.
    void paintEvent(QPaintEvent* event) override;

private:
    QString part_;
};

} // namespace app
